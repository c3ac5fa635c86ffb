#pragma once

#include <optional>

#include "platform/Math.h"

namespace Tessera {

/// What scripts of the executable can name on the game screen, and what its dump shows:
/// points {"cell": [row, column]}, {"tray": index} and {"drop": [index, row, column]} (where a
/// drag from that tray piece must end for its first block to land on the cell), and the dump
/// member "game" (the board, tray, bombs, countdown, score and end of the game in progress).
class GameScriptHooks {
public:
    static void Register();
    /// The window point at which a finger dragging tray piece i lets it go so that its first
    /// block lies over the cell's centre; none without such a piece or cell.
    static std::optional<Engine::Vector2> DropPoint(int trayIndex, int row, int column);
};

}  // namespace Tessera
