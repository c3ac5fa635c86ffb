#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tessera {

class UIController;

/// Builds the UI canvas with every menu screen, the shared widgets, the screen controller and
/// the advert facade, and wires them together. The game screens are added by the game's own
/// builder under the same canvas.
class ShellScene {
public:
    struct Parts {
        Engine::SceneObject* canvas = nullptr;
        /// The safe-area root that every screen sits in.
        Engine::SceneObject* root = nullptr;
        UIController* controller = nullptr;
    };
    /// Builds under the given canvas object (a new "Canvas" when there is none). Registers the
    /// state dump members "screenStack" and "popupQueue".
    static Parts Build(Engine::Scene& scene, Engine::SceneObject* canvas = nullptr);
};

}  // namespace Tessera
