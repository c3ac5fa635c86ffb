#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Scene;

/// `--check-assets`: every asset loaded and checked, every problem reported with its file and
/// field. Built in: every JSON file under the assets root parses, and the sprite and sound
/// descriptions read as records. The game registers checks of its settings assets; a check
/// reports by throwing AssetError (or any exception). ResetAll() keeps the built-in checks only.
class AssetChecks {
public:
    using Check = std::function<void()>;
    /// A check that reports every problem it finds, one line each ("FILE: /pointer: what").
    using ListCheck = std::function<std::vector<std::string>()>;

    static void Register(std::string name, Check check);
    static void RegisterList(ListCheck check);
    /// Runs every check; returns one line per problem (empty: all good).
    static std::vector<std::string> Run();
    /// Every sprite an image or a sprite renderer of the scene names (shown or hidden) is
    /// generated from a description or found as a .bmp under sprites/; one line per name
    /// that is not, with the first object that names it.
    static std::vector<std::string> CheckSceneSprites(const Scene& scene);
};

}  // namespace Engine
