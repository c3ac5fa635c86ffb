#pragma once

namespace Tessera {

/// The property a transform tween writes. The component tweens record one of these but never
/// consult it; types without a transform effect (RotateByX ... FillAmount) write nothing.
enum class AnimationType {
    AnchorX = 0,
    AnchorY = 1,
    AnchorZ = 2,
    AnchoredPosition = 3,
    AnchoredPosition3D = 4,
    PositionX = 5,
    PositionY = 6,
    PositionZ = 7,
    Position = 8,
    LocalPositionX = 9,
    LocalPositionY = 10,
    LocalPositionZ = 11,
    LocalPosition = 12,
    LocalRotationTo = 13,
    LocalRotationToX = 14,
    LocalRotationToY = 15,
    LocalRotationToZ = 16,
    LocalScaleX = 17,
    LocalScaleY = 18,
    LocalScaleZ = 19,
    LocalScale = 20,
    RotateByX = 21,
    RotateByY = 22,
    RotateByZ = 23,  // writes like LocalRotationToZ
    RotateToX = 24,
    RotateToY = 25,
    RotateToZ = 26,
    RotateBy = 27,
    RotateTo = 28,
    Alpha = 29,
    Color = 30,
    FillAmount = 31,
};

}  // namespace Tessera
