#pragma once

#include <string>
#include <vector>

#include "board/GamePlaySettings.h"

namespace Tessera {

/// What "GamePlaySettings" must hold for the game to work: every mode on a board of 5 to 12,
/// piece grids that are rectangles of 'X' and '.' with at least one block, unique kind names per
/// catalogue, sprite tags of one leading character and a number of at least 1 (no "-" or ",",
/// which the stored game uses as separators), and a non-empty spawn pool for every playable mode
/// whose pieces all fit its board. One line per problem, "FILE: /pointer: what".
std::vector<std::string> CheckGamePlaySettings(const GamePlaySettings& settings,
                                               const std::string& file);
/// Loads the shipped asset and checks it (a file that does not read is one problem).
std::vector<std::string> CheckGamePlaySettingsAsset();

}  // namespace Tessera
