#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// Checks the theme content under the assets root: the settings, every theme asset (every
/// colour and sprite tag of "ThemeTags" present exactly once, enough block colours), the
/// colour-vision-safe themes (block colours apart under the common deficiencies, a distinct
/// mark on every block sprite) and a sprite description for every sprite a theme names. One problem
/// per line, "FILE: /pointer: what"; empty when all is well.
std::vector<std::string> CheckThemeAssets();

}  // namespace Tessera
