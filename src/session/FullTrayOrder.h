#pragma once

#include <optional>
#include <vector>

#include "session/BoardModel.h"

namespace Tessera::Search {

/// Whether the blocks fit somewhere on the board.
bool FitsAnywhere(const BoardModel& board, const std::vector<Offset>& blocks);

/// An order of the tray's pieces, each with its turn and cell, that places every one of them
/// (lines clearing between the drops), searched exhaustively; none when no order does. Of the
/// orders that do, the first found in tray order, cells row by row.
std::optional<std::vector<Move>> FullTrayOrder(const BoardModel& board,
                                               const std::vector<TrayPiece>& pieces);

}  // namespace Tessera::Search
