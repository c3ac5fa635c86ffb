#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SoundDescription.h"

namespace Engine {

/// The clips of the game: every ASSETS/sounds/NAME.json description, and NAME.wav or NAME.ogg
/// recordings, which take precedence over a description of the same name.
class SoundLibrary {
public:
    struct Clip {
        std::string name;
        /// A recording to load instead of synthesising.
        std::optional<std::filesystem::path> recording;
        SoundDescription description;
    };

    /// Clips in name order; a description that does not read is a problem and is skipped.
    static std::vector<Clip> LoadAll(std::vector<std::string>& problems);
};

}  // namespace Engine
