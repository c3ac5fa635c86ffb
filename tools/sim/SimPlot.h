#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sim/SimGame.h"

namespace Tessera::Sim {

/// Draws the histograms of score and of drops per game and the score over the drops of the
/// median game into a PNG, with PLplot's cairo driver. False with the reason when the file
/// cannot be written.
bool WritePlot(const std::filesystem::path& file, const std::vector<GameRecord>& games,
               const std::string& title, std::string& error);

}  // namespace Tessera::Sim
