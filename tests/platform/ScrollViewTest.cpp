/*
 * Simulates pointer drags on a scrolling list and checks where the content ends up, what is
 * reported and whether the button inside is clicked. The fixture builds a window, taller content
 * and one item, and gathers clicks and value changes through callbacks. Content height minus
 * window height leaves 800 units of travel, and the content's y follows from (1 - normalized) *
 * 800.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/Button.h"
#include "platform/Pointer.h"
#include "platform/ScrollView.h"

using namespace Engine;

namespace {

// A 400 x 400 window on a 400 x 1200 column, its top at the window's top; a button inside.
struct ListFixture : UiFixture {
    SceneObject* view = Box("List", nullptr, {0, 0}, {400, 400});
    ScrollView* scroll = view->AddComponent<ScrollView>();
    SceneObject* content = harness.GetScene().CreateObject("Content", view);
    Button* button = nullptr;
    int clicks = 0;
    std::vector<Vector2> changes;

    ListFixture() {
        auto* rect = content->AddComponent<UIRect>();
        // Anchor and pivot both sit at the top centre, so an anchored y of 0 means the top edges
        // meet, and a growing y moves the content up.
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSize({400, 1200});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        SceneObject* item = Box("Item", content, {0, 100}, {300, 100});
        button = item->AddComponent<Button>();
        // The callbacks hold this, so the fixture must stay at its address while they can fire.
        button->OnClick().Attach([this] { ++clicks; });
        scroll->OnValueChanged().Attach([this](Vector2 p) { changes.push_back(p); });
    }
    float ContentY() const { return content->Rect()->AnchoredPosition().y; }
};

}  // namespace

TEST(ScrollView, NormalizedPositionReadsAndMovesTheContent) {
    ListFixture f;
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1.0f);  // top shown
    f.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(f.ContentY(), 800.0f);  // bottom edge on the window's bottom
    f.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(f.ContentY(), 600.0f);
    ASSERT_EQ(f.changes.size(), 2u);
    EXPECT_FLOAT_EQ(f.changes[1].y, 0.25f);
    f.scroll->SetVerticalNormalizedPosition(0.25f);  // no move, no event
    EXPECT_EQ(f.changes.size(), 2u);
}

TEST(ScrollView, DragScrollsOnItsAxisCoastsAndCancelsTheClick) {
    ListFixture f;
    PointerInput::Press(UiFixture::Screen({0, 100}));  // on the button
    PointerInput::Move(UiFixture::Screen({0, 120}));
    f.harness.Step();
    PointerInput::Move(UiFixture::Screen({50, 220}));  // sideways part is ignored
    // The first move, 20 units, starts the drag without scrolling; the second goes from 120 to 220
    // and shifts the content by 100.
    EXPECT_FLOAT_EQ(f.ContentY(), 100.0f);
    EXPECT_FLOAT_EQ(f.content->Rect()->AnchoredPosition().x, 0.0f);
    f.harness.Step();
    EXPECT_GT(f.scroll->Velocity().y, 0.0f);
    PointerInput::Release(UiFixture::Screen({50, 220}));
    EXPECT_EQ(f.clicks, 0);
    EXPECT_FALSE(f.changes.empty());

    f.harness.Step(5);
    const float coasting = f.ContentY();
    EXPECT_GT(coasting, 100.0f);
    f.scroll->StopMovement();
    f.harness.Step(5);
    EXPECT_FLOAT_EQ(f.ContentY(), coasting);

    // A tap without a drag still clicks the button inside.
    PointerInput::Press(UiFixture::Screen({0, 100 + coasting}));
    PointerInput::Release(UiFixture::Screen({0, 100 + coasting}));
    EXPECT_EQ(f.clicks, 1);
}

TEST(ScrollView, PulledPastAnEdgeItResistsAndSpringsBack) {
    ListFixture f;
    PointerInput::Press(UiFixture::Screen({0, 0}));
    PointerInput::Move(UiFixture::Screen({0, -20}));
    PointerInput::Move(UiFixture::Screen({0, -220}));  // 200 down, past the top
    const float pulled = f.ContentY();
    // The drag counts from -20, so full following would give -200; a value in between shows the
    // resistance.
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -200.0f);
    PointerInput::Release(UiFixture::Screen({0, -220}));
    f.harness.Advance(1.0);
    EXPECT_NEAR(f.ContentY(), 0.0f, 0.5f);
    EXPECT_EQ(f.scroll->Velocity(), Vector2{});
    // Half a unit of the 800 is 0.000625, so the position tolerance above fits within this 1e-3.
    EXPECT_NEAR(f.changes.back().y, 1.0f, 1e-3f);
}
