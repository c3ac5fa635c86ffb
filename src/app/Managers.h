#pragma once

namespace Engine {
class Scene;
}  // namespace Engine

namespace Tessera {

/// Puts the managers that exist once into the scene, each on its own object under "Managers"
/// (ProfileManager, CurrencyManager, ThemeManager, LocalizationManager, InputManager,
/// AudioController, BackgroundMusic, UIFeedback), registers the asset checks of their content
/// and their members of the state dump ("gems", "bestScore", "totalScore", "switches").
void CreateManagers(Engine::Scene& scene);

}  // namespace Tessera
