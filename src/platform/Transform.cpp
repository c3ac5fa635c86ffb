#include "platform/Transform.h"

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
        r->SetAnchoredPosition(r->AnchoredPosition() + (p.XY() - r->LocalPivotPosition()));
    }
    Redraw::Set(localPosition_, p);
}

Vector3 Transform::LocalEulerAngles() const {
    return {NormalizeAngle(localEuler_.x), NormalizeAngle(localEuler_.y),
            NormalizeAngle(localEuler_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    Redraw::Set(localEuler_, degrees);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 scale = LossyScale();
    const float angle = EulerAngles().z;
    const Vector2 p = Rotate({local.x * scale.x, local.y * scale.y}, angle);
    const Vector3 origin = Position();
    return {origin.x + p.x, origin.y + p.y, origin.z + local.z * scale.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 scale = LossyScale();
    const Vector3 origin = Position();
    const Vector2 p = Rotate({world.x - origin.x, world.y - origin.y}, -EulerAngles().z);
    auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {div(p.x, scale.x), div(p.y, scale.y), div(world.z - origin.z, scale.z)};
}

Vector3 Transform::Position() const {
    const SceneObject* parent = owner_.Parent();
    if (parent == nullptr)
        return LocalPosition();
    return parent->GetTransform().TransformPoint(LocalPosition());
}

void Transform::SetPosition(Vector3 world) {
    const SceneObject* parent = owner_.Parent();
    SetLocalPosition(parent == nullptr ? world
                                       : parent->GetTransform().InverseTransformPoint(world));
}

Vector3 Transform::EulerAngles() const {
    Vector3 sum = localEuler_;
    for (const SceneObject* p = owner_.Parent(); p != nullptr; p = p->Parent()) {
        const Vector3 e = p->GetTransform().localEuler_;
        sum = sum + e;
    }
    return {NormalizeAngle(sum.x), NormalizeAngle(sum.y), NormalizeAngle(sum.z)};
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
    Vector3 parentSum;
    for (const SceneObject* p = owner_.Parent(); p != nullptr; p = p->Parent()) {
        parentSum = parentSum + p->GetTransform().localEuler_;
    }
    Redraw::Set(localEuler_, worldDegrees - parentSum);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const SceneObject* p = owner_.Parent(); p != nullptr; p = p->Parent()) {
        s = Vector3::Scale(s, p->GetTransform().localScale_);
    }
    return s;
}

}  // namespace Engine
