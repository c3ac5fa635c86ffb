/*
 * Turns raw press, move and release positions into handler calls, working on one shared
 * PointerData. A press finds its target by walking the scene from the top down, then climbs the
 * parents to pick one handler for the press and one for the drag. Moves and the release go to
 * those two remembered handlers, and the object under the pointer now matters only for the event's
 * target and for deciding a click. The back key shares the same state, but is tied to frame counts
 * instead of positions.
 */
#include "platform/Pointer.h"

#include <cstdint>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ClassState.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

constexpr float kDefaultDragThreshold = 10.0f;

struct PointerData {
    bool enabled = true;
    bool pressed = false;
    bool dragging = false;
    bool clickEligible = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Ref<Component> pressHandler;
    Ref<Component> dragHandler;
    float dragThreshold = kDefaultDragThreshold;

    bool backPending = false;
    std::uint64_t backPressFrame = 0;
    std::uint64_t backBoundFrame = 0;  // the frame that reads it as down; 0 before the first read
};

// Reset assigns a whole new PointerData, so the enabled switch and the drag threshold return to
// their defaults along with the press. No handler is told.
struct PointerState final : ClassState {
    PointerData data;
    void Reset() override { data = PointerData(); }
};

PointerData& State() {
    static PointerState state;
    return state.data;
}

// Gives 0 when there is no current scene.
std::uint64_t CurrentFrame() {
    const Scene* scene = Scene::Current();
    return scene == nullptr ? 0 : scene->FrameCount();
}

// Whether the world point lies in the object's own rectangle (rotation and scale included).
bool Contains(const SceneObject& obj, Vector3 world) {
    const UIRect* rect = obj.Rect();
    if (rect == nullptr)
        return false;
    const Transform& t = obj.GetTransform();
    const Vector3 scale = t.LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f)
        return false;  // collapsed: nothing to hit
    return rect->LocalRect().Contains(t.InverseTransformPoint(world).XY());
}

// Children are tried before the object itself and without asking whether the point is in the
// parent's rectangle, so a child that sticks out of its parent can still be hit. An enabled
// PassThrough component ends the search for the whole subtree, even when a Target was found
// earlier in the same list; a disabled one has no effect.
SceneObject* HitTest(SceneObject* obj, Vector3 world) {
    if (!obj->ActiveInHierarchy())
        return nullptr;
    bool target = false;
    for (const auto& c : obj->Components()) {
        if (!c->IsEnabled())
            continue;
        switch (c->RoleForPointer()) {
            case Component::PointerRole::PassThrough:
                return nullptr;
            case Component::PointerRole::Target:
                target = true;
                break;
            case Component::PointerRole::None:
                break;
        }
    }
    for (std::size_t i = obj->ChildCount(); i-- > 0;) {
        if (SceneObject* hit = HitTest(obj->Child(i), world))
            return hit;
    }
    return target && Contains(*obj, world) ? obj : nullptr;
}

enum class Kind { Press, Drag };

// The nearest object wins, and within one object the first matching component. Press and drag are
// looked up separately, so a button inside a scroll view can take the press while the scroll view
// takes the drag. A null object gives a null handler.
Component* FindHandler(SceneObject* obj, Kind kind) {
    for (; obj != nullptr; obj = obj->Parent()) {
        for (const auto& c : obj->Components()) {
            if (!c->IsActiveAndEnabled())
                continue;
            const auto* h = dynamic_cast<const PointerHandler*>(c.get());
            if (h == nullptr)
                continue;
            if (kind == Kind::Press ? h->TakesPress() : h->TakesDrag())
                return c.get();
        }
    }
    return nullptr;
}

// Looks the component up again at every delivery, because an earlier handler may have disabled or
// removed it; the event is then dropped without a word.
template <class F>
void Send(const Ref<Component>& ref, F&& f) {
    Component* c = ref.Get();
    if (c == nullptr || !c->IsActiveAndEnabled())
        return;
    if (auto* h = dynamic_cast<PointerHandler*>(c))
        f(*h);
}

PointerEvent MakeEvent(Vector2 screen) {
    return {screen, PointerInput::ObjectAt(screen), State().pressPosition};
}

// Dividing by the canvas scale makes the drag distance independent of screen density: at scale 2,
// 15 pixels are 7.5 units and stay under a threshold of 10, while 20 pixels reach it.
float CanvasUnits(float pixels) {
    const Canvas* c = Canvas::Main();
    const float scale =
        c != nullptr ? c->ScaleFactor() : Canvas::ScaleFor(Canvas::kReferenceResolution, 0.0f);
    return pixels / scale;
}

// Ends the press without a click (the pointer was switched off or a new press came first).
void EndPress(Vector2 screen) {
    PointerData& s = State();
    if (!s.pressed)
        return;
    // The event and both handlers are copied before the state is cleared, and the state is cleared
    // before anything is sent. A handler that calls back into PointerInput then finds no press in
    // progress, so the same press cannot end twice.
    const PointerEvent e = MakeEvent(screen);
    const Ref<Component> press = s.pressHandler;
    const Ref<Component> drag = s.dragHandler;
    const bool dragging = s.dragging;
    s.pressed = false;
    s.dragging = false;
    s.clickEligible = false;
    s.pressHandler.Reset();
    s.dragHandler.Reset();
    Send(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (dragging)
        Send(drag, [&](PointerHandler& h) { h.OnEndDrag(e); });
}

}  // namespace

SceneObject* PointerInput::ObjectAt(Vector2 screenPixels) {
    const Scene* scene = Scene::Current();
    if (scene == nullptr)
        return nullptr;
    const Vector3 world = Camera::ScreenToWorld(screenPixels);
    for (std::size_t i = scene->RootCount(); i-- > 0;) {
        if (SceneObject* hit = HitTest(scene->Root(i), world))
            return hit;
    }
    return nullptr;
}

void PointerInput::Press(Vector2 screenPixels) {
    PointerData& s = State();
    if (!s.enabled)
        return;
    if (s.pressed)
        EndPress(s.lastPosition);  // a release we never saw
    // A press on empty space still counts as pressed: the target and both handlers are null, and
    // later moves and the release reach nobody.
    SceneObject* target = ObjectAt(screenPixels);
    s.pressed = true;
    s.dragging = false;
    s.clickEligible = true;
    s.pressPosition = screenPixels;
    s.lastPosition = screenPixels;
    s.pressHandler = FindHandler(target, Kind::Press);
    s.dragHandler = FindHandler(target, Kind::Drag);
    const PointerEvent e{screenPixels, target, screenPixels};
    Send(s.pressHandler, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void PointerInput::Move(Vector2 screenPixels) {
    PointerData& s = State();
    if (!s.enabled || !s.pressed)
        return;
    // Stored even when no handler wants the drag, since EndPress uses it as the place where an
    // interrupted press ended.
    s.lastPosition = screenPixels;
    if (!s.dragHandler)
        return;
    if (!s.dragging) {
        // Measured in a straight line from the press point, not along the path, and reaching the
        // threshold exactly is enough to begin.
        if (CanvasUnits((screenPixels - s.pressPosition).Length()) < s.dragThreshold)
            return;
        s.dragging = true;
        const PointerEvent e = MakeEvent(screenPixels);
        if (!(s.pressHandler == s.dragHandler)) {
            // The drag belongs to someone else (a scroll view under a button): the press ends.
            const Ref<Component> press = s.pressHandler;
            s.pressHandler.Reset();
            s.clickEligible = false;
            Send(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
        }
        // The move that crosses the threshold delivers both the begin and a first drag at the same
        // position, so the distance covered so far reaches the handler at once.
        Send(s.dragHandler, [&](PointerHandler& h) { h.OnBeginDrag(e); });
        if (!s.pressed || !s.dragging)
            return;  // a handler switched the pointer off
        Send(s.dragHandler, [&](PointerHandler& h) { h.OnDrag(e); });
        return;
    }
    Send(s.dragHandler, [&](PointerHandler& h) {
        const PointerEvent e = h.NeedsDragTarget()
                                   ? MakeEvent(screenPixels)
                                   : PointerEvent{screenPixels, nullptr, s.pressPosition};
        h.OnDrag(e);
    });
}

void PointerInput::Release(Vector2 screenPixels) {
    PointerData& s = State();
    if (!s.enabled || !s.pressed)
        return;
    const PointerEvent e = MakeEvent(screenPixels);
    const Ref<Component> press = s.pressHandler;
    const Ref<Component> drag = s.dragHandler;
    const bool dragging = s.dragging;
    // Compares handlers, not objects: pressing a button's label and releasing on its icon is a
    // click if both lead up to the same button. This must be worked out before the state below is
    // cleared. A drag kept by the press handler itself does not rule out the click.
    const bool click =
        s.clickEligible && press && FindHandler(e.target, Kind::Press) == press.Get();
    s.pressed = false;
    s.dragging = false;
    s.clickEligible = false;
    s.pressHandler.Reset();
    s.dragHandler.Reset();
    s.lastPosition = screenPixels;
    Send(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (click)
        Send(press, [&](PointerHandler& h) { h.OnPointerClick(e); });
    if (dragging)
        Send(drag, [&](PointerHandler& h) { h.OnEndDrag(e); });
}

void PointerInput::SetEnabled(bool enabled) {
    PointerData& s = State();
    if (s.enabled == enabled)
        return;
    // Runs while the switch is still on, and does nothing if the pointer is not down.
    if (!enabled)
        EndPress(s.lastPosition);
    s.enabled = enabled;
}

bool PointerInput::IsEnabled() {
    return State().enabled;
}

void PointerInput::PressBack() {
    PointerData& s = State();
    s.backPending = true;
    s.backPressFrame = CurrentFrame();
    s.backBoundFrame = 0;
}

// The first read binds the press to its frame, and each later read in that frame also gives true.
// Pressed in frame 7 and first read in frame 8, it is true throughout 8 and false in 9; first read
// in frame 9, it is dropped, because 9 is more than 7 + 1.
bool PointerInput::BackKeyDown() {
    PointerData& s = State();
    if (!s.backPending)
        return false;
    const std::uint64_t frame = CurrentFrame();
    if (s.backBoundFrame == 0) {
        if (frame > s.backPressFrame + 1) {
            s.backPending = false;  // nobody looked in time: a stale press must not act later
            return false;
        }
        s.backBoundFrame = frame;
    }
    return frame == s.backBoundFrame;
}

void PointerInput::EndFrame() {
    State().backPending = false;
}

float PointerInput::DragThreshold() {
    return State().dragThreshold;
}
void PointerInput::SetDragThreshold(float canvasUnits) {
    State().dragThreshold = canvasUnits;
}

bool PointerInput::IsPressed() {
    return State().pressed;
}
bool PointerInput::IsDragging() {
    return State().dragging;
}
Component* PointerInput::PressedHandler() {
    return State().pressHandler.Get();
}

}  // namespace Engine
