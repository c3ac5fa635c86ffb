#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// `--check-assets`: every asset loaded and checked, every problem reported with its file and
/// field. Built in: every JSON file under the assets root parses, and the sprite and sound
/// descriptions read as records. The game registers checks of its settings assets; a check
/// reports by throwing AssetError (or any exception). ResetAll() keeps the built-in checks only.
class AssetChecks {
public:
    using Check = std::function<void()>;

    static void Register(std::string name, Check check);
    /// Runs every check; returns one line per problem (empty: all good).
    static std::vector<std::string> Run();
};

}  // namespace Engine
