#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// Builds the game-over screen ("GameOver", hidden): reason title, score, best and total
/// score, the reward panel with its gem and pay-out effect, the new-best confetti and the
/// replay button, wired to GameOver.
class GameOverScreen {
public:
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent);
};

}  // namespace Tessera
