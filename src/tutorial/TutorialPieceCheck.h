#pragma once

#include <string>
#include <vector>

#include "board/GamePlaySettings.h"

namespace Tessera::Tutorial {

/// Whether the tutorial's pieces (`tutorialBlockShapes_1`) always let the player finish each
/// step: dealt in list order into `containerCount` containers, upright for the middle column
/// and turned a quarter for the middle row of the 5 x 5 board, every way of placing them must
/// end with the line filled. A list that can leave the player holding only pieces that fit
/// nowhere would keep a new player in the tutorial for good, so it is one problem, with the
/// placements that lead there. Checked while the tutorial is enabled; one line per problem,
/// "FILE: /pointer: what".
std::vector<std::string> CheckTutorialPieces(const GamePlaySettings& settings,
                                             const std::string& file, int containerCount);
/// Loads the shipped asset and checks it (a file that does not read is one problem).
std::vector<std::string> CheckTutorialPiecesAsset(int containerCount);

}  // namespace Tessera::Tutorial
