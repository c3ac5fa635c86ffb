#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/Button.h"
#include "platform/Pointer.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"

using namespace Engine;

namespace {

// Writes every event it receives as "name:kind@target".
class Recorder : public Component, public PointerHandler {
public:
    Recorder(std::vector<std::string>* log, std::string name, bool press = true, bool drag = true)
        : log_(log), name_(std::move(name)), press_(press), drag_(drag) {}

    void OnPointerDown(const PointerEvent& e) override { Write("down", e); }
    void OnBeginDrag(const PointerEvent& e) override { Write("begin", e); }
    void OnDrag(const PointerEvent& e) override { Write("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Write("end", e); }
    void OnPointerUp(const PointerEvent& e) override { Write("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Write("click", e); }
    bool TakesPress() const override { return press_; }
    bool TakesDrag() const override { return drag_; }
    bool NeedsDragTarget() const override { return dragTarget; }

    std::vector<PointerEvent> events;
    bool dragTarget = true;

private:
    void Write(const char* kind, const PointerEvent& e) {
        events.push_back(e);
        log_->push_back(name_ + ":" + kind + "@" + (e.target ? e.target->Name() : "-"));
    }
    std::vector<std::string>* log_;
    std::string name_;
    bool press_;
    bool drag_;
};

struct PointerFixture : UiFixture {
    std::vector<std::string> log;
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(PointerInput, TopmostTargetFollowsDrawOrderAndGroups) {
    PointerFixture f;
    SceneObject* back = f.Box("Back", nullptr, {0, 0}, {400, 400});
    SceneObject* front = f.Box("Front", nullptr, {0, 0}, {200, 200});
    SceneObject* child = f.Box("Child", back, {150, 150}, {50, 50});
    const Vector2 centre = UiFixture::Screen({0, 0});
    const Vector2 corner = UiFixture::Screen({150, 150});

    EXPECT_EQ(PointerInput::ObjectAt(centre), front);  // later sibling on top
    EXPECT_EQ(PointerInput::ObjectAt(corner), child);  // child over its parent
    EXPECT_EQ(PointerInput::ObjectAt(UiFixture::Screen({190, -190})), back);
    EXPECT_EQ(PointerInput::ObjectAt(UiFixture::Screen({500, 0})), nullptr);

    front->SetActive(false);
    EXPECT_EQ(PointerInput::ObjectAt(centre), back);
    front->SetActive(true);
    front->GetComponent<Image>()->SetPointerTarget(false);
    EXPECT_EQ(PointerInput::ObjectAt(centre), back);
    front->GetComponent<Image>()->SetPointerTarget(true);
    auto* group = front->AddComponent<UIGroup>();
    group->SetBlocksPointer(false);
    EXPECT_EQ(PointerInput::ObjectAt(centre), back);
    group->SetBlocksPointer(true);
    group->SetAlpha(0.0f);  // invisible but still blocking
    EXPECT_EQ(PointerInput::ObjectAt(centre), front);

    // Texts take the pointer only when asked; a later root covers earlier ones.
    SceneObject* overlay = f.harness.GetScene().CreateObject("Overlay");
    overlay->AddComponent<Canvas>();
    SceneObject* label = f.harness.GetScene().CreateObject("Label", overlay);
    label->AddComponent<UIRect>()->SetSize({100, 100});
    auto* text = label->AddComponent<Text>();
    EXPECT_EQ(PointerInput::ObjectAt(centre), front);
    text->SetPointerTarget(true);
    EXPECT_EQ(PointerInput::ObjectAt(centre), label);

    // Rotation and scale are part of the test; a collapsed object is never hit.
    label->SetActive(false);
    front->GetTransform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(PointerInput::ObjectAt(UiFixture::Screen({95, 95})), back);
    EXPECT_EQ(PointerInput::ObjectAt(UiFixture::Screen({0, 130})), front);
    front->GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(PointerInput::ObjectAt(centre), back);
}

TEST(PointerInput, PressDragReleaseGoToThePressedHandler) {
    PointerFixture f;
    SceneObject* piece = f.Box("Piece", nullptr, {0, 0}, {100, 100});
    SceneObject* other = f.Box("Other", nullptr, {300, 0}, {100, 100});
    auto* rec = piece->AddComponent<Recorder>(&f.log, "piece");
    other->AddComponent<Recorder>(&f.log, "other");

    PointerInput::Press(UiFixture::Screen({0, 0}));
    EXPECT_EQ(f.Take(), (Log{"piece:down@Piece"}));
    EXPECT_EQ(PointerInput::PressedHandler(), rec);
    PointerInput::Move(UiFixture::Screen({9, 0}));  // under the threshold of 10
    EXPECT_TRUE(f.Take().empty());
    PointerInput::Move(UiFixture::Screen({10, 0}));
    EXPECT_EQ(f.Take(), (Log{"piece:begin@Piece", "piece:drag@Piece"}));
    EXPECT_TRUE(PointerInput::IsDragging());
    PointerInput::Move(UiFixture::Screen({300, 0}));  // over another handler: still ours
    EXPECT_EQ(f.Take(), (Log{"piece:drag@Other"}));
    PointerInput::Release(UiFixture::Screen({300, 0}));
    EXPECT_EQ(f.Take(), (Log{"piece:up@Other", "piece:end@Other"}));
    EXPECT_FALSE(PointerInput::IsPressed());

    const PointerEvent& up = rec->events[rec->events.size() - 2];
    EXPECT_EQ(up.screenPosition, UiFixture::Screen({300, 0}));
    EXPECT_EQ(up.pressPosition, UiFixture::Screen({0, 0}));

    // Moves without a press and a second release do nothing.
    PointerInput::Move(UiFixture::Screen({0, 0}));
    PointerInput::Release(UiFixture::Screen({0, 0}));
    EXPECT_TRUE(f.Take().empty());

    // Press and release in place over the same handler is a click, after the pointer-up.
    PointerInput::Press(UiFixture::Screen({0, 0}));
    PointerInput::Release(UiFixture::Screen({5, 5}));
    EXPECT_EQ(f.Take(), (Log{"piece:down@Piece", "piece:up@Piece", "piece:click@Piece"}));

    // The threshold is in canvas units: on a half-size screen 5 pixels are 10 units.
    Canvas::SetScreenSize({540, 960});
    PointerInput::Press(UiFixture::Screen({0, 0}));
    PointerInput::Move(UiFixture::Screen({0, 0}) + Vector2{5, 0});
    EXPECT_EQ(f.Take(), (Log{"piece:down@Piece", "piece:begin@Piece", "piece:drag@Piece"}));

    // A handler that ignores the target of its drags is spared the scene test for them.
    rec->dragTarget = false;
    PointerInput::Move(UiFixture::Screen({300, 0}));
    EXPECT_EQ(f.Take(), (Log{"piece:drag@-"}));
    EXPECT_EQ(rec->events.back().pressPosition, UiFixture::Screen({0, 0}));
    PointerInput::Release(UiFixture::Screen({300, 0}));
    EXPECT_EQ(f.Take(), (Log{"piece:up@Other", "piece:end@Other"}));
}

TEST(PointerInput, EventsBubbleToAncestorsByKindAndADragElsewhereEndsThePress) {
    PointerFixture f;
    SceneObject* list = f.Box("List", nullptr, {0, 0}, {400, 400});
    list->AddComponent<Recorder>(&f.log, "list", /*press=*/false, /*drag=*/true);
    SceneObject* item = f.Box("Item", list, {0, 0}, {100, 100});
    item->AddComponent<Recorder>(&f.log, "item", /*press=*/true, /*drag=*/false);
    SceneObject* icon = f.Box("Icon", item, {0, 0}, {50, 50});
    SceneObject* inner = f.Box("Inner", icon, {0, 0}, {10, 10}, /*target=*/false);
    inner->AddComponent<Recorder>(&f.log, "inner");

    PointerInput::Press(UiFixture::Screen({0, 0}));
    EXPECT_EQ(f.Take(), (Log{"item:down@Icon"}));
    PointerInput::Move(UiFixture::Screen({0, 40}));
    EXPECT_EQ(f.Take(), (Log{"item:up@Item", "list:begin@Item", "list:drag@Item"}));
    PointerInput::Release(UiFixture::Screen({0, 0}));
    EXPECT_EQ(f.Take(), (Log{"list:end@Icon"}));  // no click after the drag left the item

    // A disabled handler is passed over.
    item->GetComponent<Recorder>()->SetEnabled(false);
    PointerInput::Press(UiFixture::Screen({0, 0}));
    PointerInput::Release(UiFixture::Screen({0, 0}));
    EXPECT_TRUE(f.Take().empty());
}

TEST(PointerInput, GlobalSwitchEndsThePressAndBlocksInput) {
    PointerFixture f;
    SceneObject* piece = f.Box("Piece", nullptr, {0, 0}, {100, 100});
    piece->AddComponent<Recorder>(&f.log, "piece");

    PointerInput::SetEnabled(false);
    PointerInput::Press(UiFixture::Screen({0, 0}));
    EXPECT_TRUE(f.Take().empty());
    EXPECT_FALSE(PointerInput::IsPressed());

    PointerInput::SetEnabled(true);
    PointerInput::Press(UiFixture::Screen({0, 0}));
    PointerInput::Move(UiFixture::Screen({0, 50}));
    f.Take();
    PointerInput::SetEnabled(false);  // mid-drag: the piece must not stay lifted
    EXPECT_EQ(f.Take(), (Log{"piece:up@Piece", "piece:end@Piece"}));
    PointerInput::Move(UiFixture::Screen({0, 80}));
    PointerInput::Release(UiFixture::Screen({0, 80}));
    PointerInput::SetEnabled(true);
    PointerInput::Release(UiFixture::Screen({0, 80}));  // the old press is over
    EXPECT_TRUE(f.Take().empty());
}

TEST(PointerInput, HandlerDestroyedDuringAPressGetsNothingMore) {
    PointerFixture f;
    SceneObject* piece = f.Box("Piece", nullptr, {0, 0}, {100, 100});
    piece->AddComponent<Recorder>(&f.log, "piece");
    PointerInput::Press(UiFixture::Screen({0, 0}));
    piece->Destroy();
    f.harness.Step();
    PointerInput::Move(UiFixture::Screen({0, 50}));
    PointerInput::Release(UiFixture::Screen({0, 50}));
    EXPECT_EQ(f.Take(), (Log{"piece:down@Piece"}));
}

TEST(PointerInput, BackKeyIsDownForExactlyOneFrame) {
    PointerFixture f;
    std::vector<bool> seen;
    auto watch = [&] {
        f.harness.Step();
        seen.push_back(PointerInput::BackKeyDown());
        seen.push_back(PointerInput::BackKeyDown());  // a second reader in the same frame
    };

    PointerInput::PressBack();  // before the frame, as the back end does
    watch();
    watch();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));

    // Pressed from the input hook: down in that frame only.
    seen.clear();
    bool pressNow = true;
    f.harness.GetScene().SetInputHook([&] {
        if (std::exchange(pressNow, false))
            PointerInput::PressBack();
    });
    watch();
    watch();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));

    // A press nobody read in time, or one cleared after its frame, never acts later.
    f.harness.GetScene().SetInputHook({});
    PointerInput::PressBack();
    f.harness.Step(3);
    EXPECT_FALSE(PointerInput::BackKeyDown());
    PointerInput::PressBack();
    PointerInput::EndFrame();
    f.harness.Step();
    EXPECT_FALSE(PointerInput::BackKeyDown());
}
