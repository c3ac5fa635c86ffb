#include "tween/TweenAxes.h"

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::Vector3;

namespace {

float& Component(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

std::optional<Vector3> TweenAxis::Read(const Engine::Transform& t) const {
    const Engine::UIRect* rect = t.Owner()->Rect();
    switch (property) {
        case TweenProperty::AnchoredPosition:
            if (rect == nullptr)
                return std::nullopt;
            return Vector3{rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0.0f};
        case TweenProperty::AnchoredPosition3D:
            if (rect == nullptr)
                return std::nullopt;
            return rect->AnchoredPosition3D();
        case TweenProperty::Position:
            return t.Position();
        case TweenProperty::LocalPosition:
            return t.LocalPosition();
        case TweenProperty::LocalEulerAngles:
            return t.LocalEulerAngles();
        case TweenProperty::LocalScale:
            return t.LocalScale();
        case TweenProperty::SizeDelta:
            if (rect == nullptr)
                return std::nullopt;
            return Vector3{rect->SizeDelta().x, rect->SizeDelta().y, 0.0f};
    }
    return std::nullopt;
}

void TweenAxis::Write(Engine::Transform& t, Vector3 v) const {
    Engine::UIRect* rect = t.Owner()->Rect();
    switch (property) {
        case TweenProperty::AnchoredPosition:
            if (rect != nullptr)
                rect->SetAnchoredPosition({v.x, v.y});
            break;
        case TweenProperty::AnchoredPosition3D:
            if (rect != nullptr)
                rect->SetAnchoredPosition3D(v);
            break;
        case TweenProperty::Position:
            t.SetPosition(v);
            break;
        case TweenProperty::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case TweenProperty::LocalEulerAngles:
            t.SetLocalEulerAngles(v);
            break;
        case TweenProperty::LocalScale:
            t.SetLocalScale(v);
            break;
        case TweenProperty::SizeDelta:
            if (rect != nullptr)
                rect->SetSizeDelta({v.x, v.y});
            break;
    }
}

std::optional<float> TweenAxis::ReadAxis(const Engine::Transform& t) const {
    std::optional<Vector3> v = Read(t);
    if (!v)
        return std::nullopt;
    return Component(*v, axis == kWhole ? 0 : axis);
}

void TweenAxis::WriteAxis(Engine::Transform& t, float v) const {
    std::optional<Vector3> current = Read(t);
    if (!current)
        return;
    Component(*current, axis == kWhole ? 0 : axis) = v;
    Write(t, *current);
}

std::optional<TweenAxis> AxisOf(AnimationType type) {
    switch (type) {
#define TS_AXIS_CASE(Name, Target, Property, Axis) \
    case AnimationType::Name:                      \
        return TweenAxis{TweenProperty::Property, Axis};
        TS_FLOAT_TWEENS(TS_AXIS_CASE)
        TS_VECTOR2_TWEENS(TS_AXIS_CASE)
        TS_VECTOR3_TWEENS(TS_AXIS_CASE)
#undef TS_AXIS_CASE
        case AnimationType::RotateByZ:
            return TweenAxis{TweenProperty::LocalEulerAngles, 2};
        default:
            return std::nullopt;
    }
}

}  // namespace Tessera
