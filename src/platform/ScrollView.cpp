#include "platform/ScrollView.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

// Past an edge the content follows the finger less and less, never more than one window.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    // Approaches viewSize as the overshoot grows: in a 100-unit window, 100 units past the edge
    // give (1 - 1 / 1.55) * 100, about 35.5, with the sign kept.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), so a long frame shrinks the remaining distance instead of making the
    // spring unstable.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {  // never overshoot
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float Axis(const Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

Rect ScrollView::ViewBounds() const {
    const UIRect* r = Owner()->Rect();
    return r ? r->LocalRect() : Rect{};
}

// Given in the window's own local space, so that it compares directly with ViewBounds. Without
// content it is the window itself, which makes Offset zero.
Rect ScrollView::ContentBounds() const {
    const SceneObject* c = content_.Get();
    if (c == nullptr || c->Rect() == nullptr)
        return ViewBounds();
    const Rect local = c->Rect()->LocalRect();
    const Transform& own = GetTransform();
    const Vector3 a = own.InverseTransformPoint(c->GetTransform().TransformPoint(local.Min()));
    const Vector3 b = own.InverseTransformPoint(c->GetTransform().TransformPoint(local.Max()));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vector2 ScrollView::ContentPosition() const {
    const SceneObject* c = content_.Get();
    return c && c->Rect() ? c->Rect()->AnchoredPosition() : Vector2{};
}

void ScrollView::SetContentPosition(Vector2 p) {
    SceneObject* c = content_.Get();
    if (c == nullptr || c->Rect() == nullptr)
        return;
    const Vector2 now = c->Rect()->AnchoredPosition();
    if (!horizontal_)
        p.x = now.x;
    if (!vertical_)
        p.y = now.y;
    c->Rect()->SetAnchoredPosition(p);
}

Vector2 ScrollView::Offset(Vector2 delta) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a])
            continue;
        const float vMin = Axis(view.Min(), a), vMax = Axis(view.Max(), a);
        const float cMin = Axis(content.Min(), a) + Axis(delta, a);
        const float cMax = Axis(content.Max(), a) + Axis(delta, a);
        if (cMax - cMin < vMax - vMin) {
            // Smaller than the window: it rests at the left (x) or the top (y).
            Axis(offset, a) = a == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            // Content from 20 to 220 in a window from 0 to 100, with no delta, gives -20.
            Axis(offset, a) = vMin - cMin;
        } else if (cMax < vMax) {
            Axis(offset, a) = vMax - cMax;
        }
    }
    return offset;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 n;
    for (int a = 0; a < 2; ++a) {
        const float range = Axis(content.Size(), a) - Axis(view.Size(), a);
        const float past = Axis(view.Min(), a) - Axis(content.Min(), a);
        if (range <= 0.0f) {
            Axis(n, a) = past > 0.0f ? 1.0f : 0.0f;
        } else {
            // A window from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Past an
            // edge the value leaves 0..1.
            Axis(n, a) = past / range;
        }
    }
    return n;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 delta;
    for (int a = 0; a < 2; ++a) {
        const float range = Axis(content.Size(), a) - Axis(view.Size(), a);
        const float wantedMin = Axis(view.Min(), a) - Axis(position, a) * range;
        Axis(delta, a) = wantedMin - Axis(content.Min(), a);
    }
    // SetContentPosition holds a switched-off axis at its current value, so both switches are
    // turned on for the call and then restored.
    const bool h = horizontal_, v = vertical_;
    horizontal_ = vertical_ = true;  // a set position applies whatever the drag switches say
    SetContentPosition(ContentPosition() + delta);
    horizontal_ = h;
    vertical_ = v;
    // Keeps a jump made during a drag from being measured as speed by the next OnUpdate.
    previousPosition_ = ContentPosition();
    RaiseIfMoved();
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

Vector2 ScrollView::LocalPoint(Vector2 screen) const {
    return GetTransform().InverseTransformPoint(Camera::ScreenToWorld(screen)).XY();
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = LocalPoint(e.screenPosition);
    contentStart_ = ContentPosition();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging_)
        return;
    const Vector2 current = ContentPosition();
    // Counted from the start of the drag, not from the last position, so the edge resistance does
    // not compound from one event to the next.
    Vector2 p = contentStart_ + (LocalPoint(e.screenPosition) - pointerStart_);
    if (!horizontal_)
        p.x = current.x;
    if (!vertical_)
        p.y = current.y;
    const Vector2 offset = Offset(p - current);
    const Rect view = ViewBounds();
    // Adding offset puts the content exactly on the edge; subtracting the damped distance then
    // lets it hang over by that much.
    p += offset;
    if (offset.x != 0.0f)
        p.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f)
        p.y -= RubberDelta(offset.y, view.height);
    SetContentPosition(p);
    RaiseIfMoved();
}

void ScrollView::OnEndDrag(const PointerEvent& /*e*/) {
    dragging_ = false;
}

void ScrollView::OnDisabled() {
    // OnUpdate neither coasts nor springs back while this is set, so a drag cut short by disabling
    // must end here.
    dragging_ = false;
    velocity_ = {};
}

double ScrollView::UpdateDue() const {
    if (!content_)
        return kNeverDue;
    const bool moving = dragging_ || velocity_ != Vector2{} || Offset({}) != Vector2{} ||
                        ContentPosition() != previousPosition_;
    return moving ? kDueNow : kNeverDue;
}

void ScrollView::OnUpdate(float dt) {
    if (dt <= 0.0f || !content_)
        return;
    const Vector2 offset = Offset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 p = ContentPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            if (Axis(offset, a) != 0.0f) {
                const float from = Axis(p, a);
                Axis(p, a) = SmoothDamp(from, from + Axis(offset, a), v, elasticity_, dt);
                if (std::fabs(v) < 1.0f)
                    v = 0.0f;
            } else if (inertia_) {
                // Raising the rate to dt makes the slowdown independent of frame length: at 0.135,
                // two half-second steps of about 0.367 each leave 0.135 of the speed.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1.0f)
                    v = 0.0f;
                Axis(p, a) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        SetContentPosition(p);
    }
    if (dragging_ && inertia_) {
        const Vector2 measured = (ContentPosition() - previousPosition_) / dt;
        // Takes in a share of the measured speed, 20% for a 0.02 s frame, which evens out jitter
        // and lets the speed fade while the finger rests before release.
        velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    previousPosition_ = ContentPosition();
    RaiseIfMoved();
}

void ScrollView::RaiseIfMoved() {
    const Vector2 n = NormalizedPosition();
    if (n == lastRaised_)
        return;
    // Stored before raising, so a handler that sets the position again is compared with the new
    // value.
    lastRaised_ = n;
    onValueChanged_.Raise(n);
}

}  // namespace Engine
