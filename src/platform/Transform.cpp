/*
 * Stores an object's local position, angles and scale, and works out the world values from them
 * when they are read. Those reads go through Cached(), which recomputes only if the object is
 * marked dirty; the setters mark it and its subtree through Invalidate(). On an object with a
 * UIRect, x and y come from the rectangle and only z from the stored position.
 */
#include "platform/Transform.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Engine {

Vector3 Transform::LocalPosition() const {
    if (const UIRect* r = owner_.Rect()) {
        const Vector2 p = r->LocalPivotPosition();
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (UIRect* r = owner_.Rect()) {
        // Moves the anchored position by the distance the pivot has to travel: with the pivot at x
        // 120 and an anchored x of 20, asking for 150 adds 30 and gives 50.
        r->SetAnchoredPosition(r->AnchoredPosition() + (p.XY() - r->LocalPivotPosition()));
    }
    if (Redraw::Set(localPosition_, p))
        Invalidate();
}

Vector3 Transform::LocalEulerAngles() const {
    return {NormalizeAngle(localEuler_.x), NormalizeAngle(localEuler_.y),
            NormalizeAngle(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (Redraw::Set(localEuler_, degrees))
        Invalidate();
}

void Transform::Invalidate() {
    ++version_;
    if (dirty_)
        return;  // and so is the subtree
    dirty_ = true;
    ++generation_;
    for (std::size_t i = 0; i < owner_.ChildCount(); ++i)
        owner_.Child(i)->GetTransform().Invalidate();
}

// The sums and products run from this object up, in the order a walk of the parents takes,
// so the cached values are the very numbers worked out without a cache.
const Transform::World& Transform::Cached() const {
    if (!dirty_)
        return world_;
    Vector3 angles = localEuler_;
    Vector3 scale = localScale_;
    for (const SceneObject* p = owner_.Parent(); p != nullptr; p = p->Parent()) {
        angles = angles + p->GetTransform().localEuler_;
        scale = Vector3::Scale(scale, p->GetTransform().localScale_);
    }
    World w;
    // Normalized only after summing, so 350 and 20 degrees give 10.
    w.angles = {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
    w.scale = scale;
    const SceneObject* parent = owner_.Parent();
    // TransformPoint() refreshes the parent's cache first, and through it those of all ancestors.
    // No object is thus marked clean under a dirty ancestor, which is what lets Invalidate() stop
    // at an object already dirty.
    w.position = parent == nullptr ? LocalPosition()
                                   : parent->GetTransform().TransformPoint(LocalPosition());
    w.turned = w.angles.z != 0.0f;
    if (w.turned) {
        const float r = w.angles.z * kDegToRad;
        w.cos = std::cos(r);
        w.sin = std::sin(r);
    }
    world_ = w;
    dirty_ = false;
    return world_;
}

// Rotate() by the world z angle (or back by it) with the cached sine and cosine.
Vector2 Transform::Turn(Vector2 p, const World& w, bool back) {
    if (!w.turned)
        return p;
    // Negating the sine turns by the opposite angle: at 90 degrees (1, 0) goes to (0, 1), and back
    // again.
    const float s = back ? -w.sin : w.sin;
    return {p.x * w.cos - p.y * s, p.x * s + p.y * w.cos};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const World& w = Cached();
    const Vector2 p = Turn({local.x * w.scale.x, local.y * w.scale.y}, w, false);
    return {w.position.x + p.x, w.position.y + p.y, w.position.z + local.z * w.scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const World& w = Cached();
    // Undoes TransformPoint() in reverse order: the offset, then the turn, then the scale.
    const Vector2 p = Turn({world.x - w.position.x, world.y - w.position.y}, w, true);
    // A zero scale flattens the axis and has no inverse, so 0 is given instead of dividing by
    // zero.
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(p.x, w.scale.x), div(p.y, w.scale.y), div(world.z - w.position.z, w.scale.z)};
}

Vector3 Transform::Position() const {
    return Cached().position;
}

void Transform::SetPosition(Vector3 world) {
    const SceneObject* parent = owner_.Parent();
    SetLocalPosition(parent == nullptr ? world
                                       : parent->GetTransform().InverseTransformPoint(world));
}

Vector3 Transform::EulerAngles() const {
    return Cached().angles;
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
    Vector3 parentSum;
    // Sums the raw parent angles just as Cached() does. With parents adding up to 30, a world
    // angle of 10 stores -20, which LocalEulerAngles() reports as 340.
    for (const SceneObject* p = owner_.Parent(); p != nullptr; p = p->Parent()) {
        parentSum = parentSum + p->GetTransform().localEuler_;
    }
    SetLocalEulerAngles(worldDegrees - parentSum);
}

Vector3 Transform::LossyScale() const {
    return Cached().scale;
}

}  // namespace Engine
