#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// Every clip "AudioClips" names exists as a sound under sounds/, so that nothing the game
/// plays is silent. One problem per line, "FILE: /pointer: what"; empty when all is well.
std::vector<std::string> CheckAudioClips();

/// Every language's flag in "LocalizationSettings" has a sprite description.
std::vector<std::string> CheckLanguageFlags();

}  // namespace Tessera
