#pragma once

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The pause screen "PauseGame": resume, restart and home, and a close button.
class PauseScreenLayout {
public:
    static Engine::SceneObject* Build(Engine::SceneObject* parent);
};

}  // namespace Tessera
