#pragma once

#include <string>

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// Builds the game's scene: the UI canvas ("Canvas") with its background ("Canvas/Background")
/// and the version text ("Canvas/Version"). Each screen of the game adds its objects here,
/// under the canvas, and registers its script points, dump members and asset checks.
void BuildScene(Engine::Scene& scene);

/// The version text as shown ("{version}" of the format replaced).
std::string VersionText(const std::string& format);

}  // namespace Tessera
