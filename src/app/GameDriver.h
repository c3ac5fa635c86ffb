#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"

namespace Tessera {

/// Plays the game from outside as a finger would (scripts, tests) and reads its state.
class GameDriver {
public:
    /// The world centre of a board cell, or none when there is no such cell.
    static std::optional<Engine::Vector3> CellCentre(int row, int column);
    /// The world centre of the piece in tray container i, or none when it holds none.
    static std::optional<Engine::Vector3> TrayCentre(int index);
    /// Presses the piece of container i, drags it and releases it where its first block lies
    /// over the cell's centre (moved by nudge, in world units, for Hold). False when there is no
    /// such piece or cell (nothing is sent).
    static bool Drop(int trayIndex, int row, int column);
    /// Drop without the release: the finger holds the piece there. Returns the finger's
    /// screen point, or none when there is no such piece or cell (nothing is sent).
    static std::optional<Engine::Vector2> Hold(int trayIndex, int row, int column,
                                               Engine::Vector2 nudge = {0, 0});
    /// The game's state: board, tray, score, mode, lines, rescue, credits, stored game.
    static nlohmann::ordered_json Dump();
};

}  // namespace Tessera
