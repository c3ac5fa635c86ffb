#include "tween/TSTweenBehaviour.h"

#include "tween/TweenAxes.h"

namespace Tessera {

namespace {

// A tween writes only values of its own kind: one axis, two or three.
std::optional<TweenAxis> AxisFor(AnimationType type, int components) {
    std::optional<TweenAxis> axis = AxisOf(type);
    if (!axis)
        return std::nullopt;
    const bool twoAxes = axis->property == TweenProperty::AnchoredPosition ||
                         axis->property == TweenProperty::SizeDelta;
    const int written = axis->axis != TweenAxis::kWhole ? 1 : twoAxes ? 2 : 3;
    return written == components ? axis : std::nullopt;
}

}  // namespace

void TSTweenBehaviour::SetValue(float v) {
    if (thisTransform == nullptr)
        return;
    if (const auto axis = AxisFor(animationType, 1))
        axis->WriteAxis(*thisTransform, v);
}

void TSTweenBehaviour::SetValue(Engine::Vector2 v) {
    if (thisTransform == nullptr)
        return;
    if (const auto axis = AxisFor(animationType, 2))
        axis->Write(*thisTransform, {v.x, v.y, 0.0f});
}

void TSTweenBehaviour::SetValue(Engine::Vector3 v) {
    if (thisTransform == nullptr)
        return;
    if (const auto axis = AxisFor(animationType, 3))
        axis->Write(*thisTransform, v);
}

}  // namespace Tessera
