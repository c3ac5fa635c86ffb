#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// Builds the rescue screen ("RescueGame", hidden): reason title, the gem price button with
/// the gem icon the paid gems fly to, the advert button and the close button, wired to
/// RescueGame.
class RescueScreen {
public:
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent);
};

}  // namespace Tessera
