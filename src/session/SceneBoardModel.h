#pragma once

#include <vector>

#include "session/BoardModel.h"
#include "session/LookaheadSearch.h"

namespace Tessera {
class BlockShape;
class GamePlay;
class GamePlayUI;
}  // namespace Tessera

namespace Tessera::Search {

/// The board of the game in play as the search sees it: occupied cells and bombs.
BoardModel ReadBoard(const GamePlay& board);

/// The cells of a tray piece relative to its first block after `taps` quarter turns clockwise
/// (the turn a quick tap makes), as it rests now.
std::vector<Offset> TurnedBlocks(const BlockShape& piece, const GamePlayUI& game, int taps);

/// The pieces in the tray, each with the turns the game allows now (all four while rotation
/// is on, else as they rest).
std::vector<TrayPiece> ReadTray(const GamePlayUI& game);

/// The game's line points and streak rules, and where its streak stands now.
LineScoring ReadScoring(GamePlayUI& game);
StreakState ReadStreak(const GamePlayUI& game);

}  // namespace Tessera::Search
