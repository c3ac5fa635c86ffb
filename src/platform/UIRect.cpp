/*
 * Works out a UI object's size and place from its parent's rectangle and its own anchors, pivot,
 * anchored position and size delta. Sizes are not stored but computed up the parents at each call,
 * while the Transform caches the world placement. A write must therefore end in Moved(), directly
 * or through Change(), or that cache would go stale.
 */
#include "platform/UIRect.h"

#include "platform/SceneObject.h"

namespace Engine {

void UIRect::OnCreated() {
    Redraw::Mark();
    // From here on the transform takes its local x and y from this rectangle, so its world values
    // must be worked out again.
    Owner()->rect_ = this;
    Moved();
}

void UIRect::OnDestroyed() {
    Redraw::Mark();
    if (Owner()->rect_ == this) {
        Owner()->rect_ = nullptr;
        Moved();
    }
}

void UIRect::Change(Vector2& field, Vector2 value) {
    if (Redraw::Set(field, value))
        Moved();
}

void UIRect::Moved() {
    Owner()->GetTransform().Invalidate();
}

Vector2 UIRect::ParentSize() const {
    const SceneObject* parent = Owner()->Parent();
    if (parent == nullptr || parent->Rect() == nullptr)
        return {};
    return parent->Rect()->Size();
}

Vector2 UIRect::Size() const {
    const Vector2 p = ParentSize();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a delta of -20, the width is 380.
    // Without a parent rectangle only the delta remains.
    return {p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void UIRect::SetSize(Vector2 size) {
    const Vector2 p = ParentSize();
    Change(sizeDelta_, Vector2{size.x - p.x * (anchorMax_.x - anchorMin_.x),
                               size.y - p.y * (anchorMax_.y - anchorMin_.y)});
}

Vector2 UIRect::AnchorReference() const {
    const SceneObject* parent = Owner()->Parent();
    if (parent == nullptr || parent->Rect() == nullptr)
        return {};
    const Rect pr = parent->Rect()->LocalRect();
    // The pivot also picks the point between the anchors: anchors 0.25 and 0.75 with pivot 0 give
    // 0.25, which in a parent 800 wide with a centred pivot is x -200.
    const Vector2 a{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                    Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 UIRect::LocalPivotPosition() const {
    return AnchorReference() + anchoredPosition_;
}

Vector3 UIRect::AnchoredPosition3D() const {
    return {anchoredPosition_.x, anchoredPosition_.y, Owner()->GetTransform().localPosition_.z};
}

void UIRect::SetAnchoredPosition3D(Vector3 p) {
    Change(anchoredPosition_, p.XY());
    if (Redraw::Set(Owner()->GetTransform().localPosition_.z, p.z))
        Moved();
}

Vector2 UIRect::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 UIRect::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void UIRect::SetOffsetMin(Vector2 v) {
    // The opposite corner is read before the delta changes, since it depends on it, and the
    // position is then set from the new delta. With corners at -40 and 60, moving the lower one to
    // 0 gives delta 60 and, for a centred pivot, position 30.
    const Vector2 max = OffsetMax();
    Change(sizeDelta_, max - v);
    Change(anchoredPosition_, v + Vector2::Scale(sizeDelta_, pivot_));
}

void UIRect::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    Change(sizeDelta_, v - min);
    Change(anchoredPosition_, min + Vector2::Scale(sizeDelta_, pivot_));
}

void UIRect::Stretch() {
    Change(anchorMin_, Vector2{0, 0});
    Change(anchorMax_, Vector2{1, 1});
    Change(sizeDelta_, Vector2{});
    Change(anchoredPosition_, Vector2{});
}

Rect UIRect::LocalRect() const {
    const Vector2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect UIRect::WorldRect() const {
    const Rect local = LocalRect();
    const Transform& t = Owner()->GetTransform();
    const Vector3 a = t.TransformPoint({local.x, local.y, 0});
    const Vector3 b = t.TransformPoint({local.x + local.width, local.y + local.height, 0});
    // A negative scale swaps the corners; sorting them keeps the width and height from going
    // negative.
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace Engine
