#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/SpriteDescription.h"

namespace Engine {

/// Where the renderer and the asset checker get the descriptions of the sprites they paint.
/// The game installs its reader once at start-up (before the renderer loads its sprites);
/// until then there are no described sprites.
class SpriteSource {
public:
    /// Reads every description; a fault is added to `problems` ("FILE: /pointer: what") and
    /// that sprite skipped.
    using Loader =
        std::function<std::vector<SpriteDescription>(std::vector<std::string>& problems)>;

    static void Install(Loader loader);
    static std::vector<SpriteDescription> LoadAll(std::vector<std::string>& problems);
};

}  // namespace Engine
