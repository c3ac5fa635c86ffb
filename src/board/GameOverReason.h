/*
 * Tells why a game ended, which decides the rescue in GamePlay::PerfromRescueAction.
 */
#pragma once

namespace Tessera {

enum class GameOverReason : int { GRID_FILLED = 0, TIME_OVER = 1, BOMB_BLAST = 2 };

}  // namespace Tessera
