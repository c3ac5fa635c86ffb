#pragma once

#include <optional>

#include "platform/Math.h"
#include "tween/AnimationType.h"

namespace Engine {
class Transform;
}

namespace Tessera {

/// The transform and rectangle properties a tween writes.
enum class TweenProperty {
    AnchoredPosition,  // the rectangle's, two axes
    AnchoredPosition3D,
    Position,
    LocalPosition,
    LocalEulerAngles,
    LocalScale,
    SizeDelta,  // the rectangle's, two axes
};

/// One property of an object, whole or one axis of it. A rectangle's property on an object
/// without a rectangle reads as nothing and takes no writes.
struct TweenAxis {
    static constexpr int kWhole = -1;

    TweenProperty property;
    /// 0, 1, 2 for x, y, z, or kWhole.
    int axis = kWhole;

    std::optional<Engine::Vector3> Read(const Engine::Transform& t) const;
    void Write(Engine::Transform& t, Engine::Vector3 v) const;
    /// The one axis (the x of a whole property).
    std::optional<float> ReadAxis(const Engine::Transform& t) const;
    /// Writes the one axis; the other axes are read now, so tweens of different axes of one
    /// object run side by side.
    void WriteAxis(Engine::Transform& t, float v) const;
};

// The tween library's transform tweens, one row each: X(name, target, property, axis), by the
// value they tween. The name is the factory's and the AnimationType's; the factories of
// TSTweenManager and TSTweenExtentions and the property each type writes come from here.
#define TS_FLOAT_TWEENS(X)                              \
    X(AnchorX, Rect, AnchoredPosition, 0)               \
    X(AnchorY, Rect, AnchoredPosition, 1)               \
    X(AnchorZ, Rect, AnchoredPosition3D, 2)             \
    X(PositionX, Transform, Position, 0)                \
    X(PositionY, Transform, Position, 1)                \
    X(PositionZ, Transform, Position, 2)                \
    X(LocalPositionX, Transform, LocalPosition, 0)      \
    X(LocalPositionY, Transform, LocalPosition, 1)      \
    X(LocalPositionZ, Transform, LocalPosition, 2)      \
    X(LocalRotationToX, Transform, LocalEulerAngles, 0) \
    X(LocalRotationToY, Transform, LocalEulerAngles, 1) \
    X(LocalRotationToZ, Transform, LocalEulerAngles, 2) \
    X(LocalScaleX, Transform, LocalScale, 0)            \
    X(LocalScaleY, Transform, LocalScale, 1)            \
    X(LocalScaleZ, Transform, LocalScale, 2)

#define TS_VECTOR2_TWEENS(X) X(AnchoredPosition, Rect, AnchoredPosition, TweenAxis::kWhole)

#define TS_VECTOR3_TWEENS(X)                                           \
    X(AnchoredPosition3D, Rect, AnchoredPosition3D, TweenAxis::kWhole) \
    X(Position, Transform, Position, TweenAxis::kWhole)                \
    X(LocalPosition, Transform, LocalPosition, TweenAxis::kWhole)      \
    X(LocalRotationTo, Transform, LocalEulerAngles, TweenAxis::kWhole) \
    X(LocalScale, Transform, LocalScale, TweenAxis::kWhole)

/// What a tween of the type writes: the rows above, and RotateByZ, which writes as
/// LocalRotationToZ. The other types write nothing.
std::optional<TweenAxis> AxisOf(AnimationType type);

}  // namespace Tessera
