/*
 * Writes each requested move straight into the object's transform, so the new pose is in place
 * when the call returns. The duration parameter is unnamed and has no effect.
 */
#include "board/ShapeMotion.h"

#include "platform/SceneObject.h"

namespace Tessera {

void ShapeMotion::LocalScale(Engine::SceneObject& obj, Engine::Vector3 to, float /*seconds*/) {
    obj.GetTransform().SetLocalScale(to);
}

void ShapeMotion::Position(Engine::SceneObject& obj, Engine::Vector3 to, float /*seconds*/) {
    obj.GetTransform().SetPosition(to);
}

void ShapeMotion::LocalPosition(Engine::SceneObject& obj, Engine::Vector3 to, float /*seconds*/) {
    obj.GetTransform().SetLocalPosition(to);
}

void ShapeMotion::LocalRotationToZ(Engine::SceneObject& obj, float degrees, float /*seconds*/,
                                   std::function<void()> onComplete) {
    // Read back first so that the x and y angles survive; only z is replaced.
    Engine::Vector3 e = obj.GetTransform().LocalEulerAngles();
    e.z = degrees;
    obj.GetTransform().SetLocalEulerAngles(e);
    // The callback runs inside this call, after the rotation is set; the default empty function is
    // skipped because calling it would throw.
    if (onComplete)
        onComplete();
}

Engine::Vector3 ShapeMotion::ScreenToWorld(Engine::Vector2 screen) {
    return {screen.x, screen.y, 0};
}

}  // namespace Tessera
