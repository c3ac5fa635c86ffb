#pragma once

#include <functional>

#include "platform/Math.h"

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The animated moves of pieces and the conversion of pointer positions into the world.
class ShapeMotion {
public:
    static void LocalScale(Engine::SceneObject& obj, Engine::Vector3 to, float seconds);
    static void Position(Engine::SceneObject& obj, Engine::Vector3 to, float seconds);
    static void LocalPosition(Engine::SceneObject& obj, Engine::Vector3 to, float seconds);
    static void LocalRotationToZ(Engine::SceneObject& obj, float degrees, float seconds,
                                 std::function<void()> onComplete = {});
    static Engine::Vector3 ScreenToWorld(Engine::Vector2 screen);
};

}  // namespace Tessera
