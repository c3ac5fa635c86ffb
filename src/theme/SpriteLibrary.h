#pragma once

#include <string>
#include <vector>

#include "theme/SpriteLooks.h"

namespace Tessera {

/// Reads every sprite family under ASSETS/sprites/*.json (files in name order): the sprites
/// told by layers, then those told by looks (expanded by SpriteLooks). A file that does not
/// read, a sprite without a name, a size outside 1..2048, an unknown kind, style or mark or a
/// name used twice is a problem: it is added to `problems` ("FILE: /json/pointer: what") and
/// the sprite skipped.
class SpriteLibrary {
public:
    static std::vector<SpriteDescription> LoadAll(std::vector<std::string>& problems);
    /// The looks alone, as written (for checks that read their marks).
    static std::vector<SpriteLook> LoadLooks(std::vector<std::string>& problems);
};

}  // namespace Tessera
