/*
 * Simulates pointer taps on buttons laid out on a test canvas and counts the resulting clicks. Tap
 * converts canvas positions to screen pixels and feeds a press, a move and a release to
 * PointerInput, which finds the button under the pointer. The second test stacks two buttons to
 * show when the lower one receives the tap.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Button.h"
#include "platform/Pointer.h"
#include "platform/UIGroup.h"

using namespace Engine;

namespace {

// The UiFixture base is constructed first, so Box can already be used in these member
// initializers. The button spans 100 units to each side of the centre and 50 up and down.
struct ButtonFixture : UiFixture {
    SceneObject* object = Box("Play", nullptr, {0, 0}, {200, 100});
    Button* button = object->AddComponent<Button>();
    int clicks = 0;
    ButtonFixture() {
        button->OnClick().Attach([this] { ++clicks; });
    }
    void Tap(Vector2 down, Vector2 up) {
        PointerInput::Press(Screen(down));
        PointerInput::Move(Screen(up));
        PointerInput::Release(Screen(up));
    }
};

}  // namespace

TEST(Button, ClickIsPressAndReleaseOverTheSameButton) {
    struct Case {
        const char* what;
        Vector2 down;
        Vector2 up;
        int clicks;
    };
    const Case cases[] = {
        {"in place", {0, 0}, {0, 0}, 1},
        {"moved but still over it", {-80, 0}, {80, 30}, 1},
        {"released outside", {0, 0}, {0, 300}, 0},
        {"pressed outside", {0, 300}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        ButtonFixture f;
        f.Tap(c.down, c.up);
        EXPECT_EQ(f.clicks, c.clicks) << c.what;
        EXPECT_FALSE(f.button->IsPressed()) << c.what;
    }
}

TEST(Button, NonInteractableButtonIsInertButStillCoversWhatLiesBelow) {
    ButtonFixture f;
    // A second button underneath, drawn first.
    SceneObject* under = f.Box("Under", nullptr, {0, 0}, {400, 400});
    // Being first puts it beneath Play, so it is hit only where Play does not cover it.
    under->SetAsFirstSibling();
    auto* underButton = under->AddComponent<Button>();
    int underClicks = 0;
    underButton->OnClick().Attach([&] { ++underClicks; });

    f.button->SetInteractable(false);
    f.Tap({0, 0}, {0, 0});
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(underClicks, 0);
    f.button->Click();
    EXPECT_EQ(f.clicks, 0);

    f.button->SetInteractable(true);
    // The group sits on the canvas, an ancestor, so it disables the button while the button's own
    // flag stays true.
    auto* group = f.canvas->AddComponent<UIGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(f.button->IsInteractable());
    f.Tap({0, 0}, {0, 0});
    EXPECT_EQ(f.clicks, 0);

    group->SetInteractable(true);
    f.Tap({0, 0}, {0, 0});
    // y = 180 lies beyond Play's 50 but within the lower button's 200, so this tap reaches the
    // lower one.
    f.Tap({0, 180}, {0, 180});
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(underClicks, 1);

    // A hidden button neither clicks nor is hit.
    f.object->SetActive(false);
    f.button->Click();
    f.Tap({0, 0}, {0, 0});
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(underClicks, 2);
}
