#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// Every clip "AudioClips" names exists as a sound under sounds/, so that nothing the game
/// plays is silent. One problem per line, "FILE: /pointer: what"; empty when all is well.
std::vector<std::string> CheckAudioClips();

/// Every language's flag in "LocalizationSettings" has a sprite description.
std::vector<std::string> CheckLanguageFlags();

/// Every enabled language's texts have glyphs in the fonts found ("Fonts"), so that none
/// draws as boxes; a problem names the language, a few of the characters and the font files
/// listed but not found.
std::vector<std::string> CheckLanguageFonts();

}  // namespace Tessera
