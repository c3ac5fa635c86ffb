#pragma once

#include "platform/Math.h"
#include "platform/Transform.h"
#include "tween/TSTween.h"

namespace Tessera {

/// The base of the transform tweens (position, anchored position, rotation, scale): writes an
/// interpolated value to the property its `animationType` names. One-axis types re-read the
/// other axes every frame, so tweens on different axes of one object run side by side.
class TSTweenBehaviour : public TSTween {
public:
    /// The tween's own object's transform (it lives as long as the tween).
    Engine::Transform* thisTransform = nullptr;

protected:
    void SetValue(float v);
    void SetValue(Engine::Vector2 v);
    void SetValue(Engine::Vector3 v);
};

}  // namespace Tessera
