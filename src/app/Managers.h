#pragma once

namespace Engine {
class Scene;
}  // namespace Engine

namespace Tessera {

/// Puts the managers that exist once into the scene, each on its own object under "Managers"
/// (ProfileManager, CurrencyManager, ThemeManager, LocalizationManager, InputManager,
/// AudioController, BackgroundMusic, UIFeedback) and registers the asset checks of their
/// content (themes, languages and their flags, sound clips).
void CreateManagers(Engine::Scene& scene);

}  // namespace Tessera
