#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tessera::Search {

/// The board as the lookahead search sees it: one bit per occupied cell (placed block or bomb),
/// rows top first, bit c = column c.
struct BoardModel {
    static constexpr int kMaxSide = 12;
    /// A bomb on an occupied cell with the moves it has left.
    struct Bomb {
        int row = 0;
        int column = 0;
        int counter = 0;
    };
    int size = 0;
    std::array<std::uint16_t, kMaxSide> filled{};
    std::vector<Bomb> bombs;

    bool Occupied(int row, int column) const { return (filled[row] >> column) & 1u; }
    void Set(int row, int column) { filled[row] |= static_cast<std::uint16_t>(1u << column); }
    int FreeCells() const;
};

/// A cell offset from the piece's first block (the block a drop puts on the target cell).
struct Offset {
    int row = 0;
    int column = 0;
    bool operator==(const Offset&) const = default;
};

/// One tray piece: its blocks for each number of quarter-turn taps still to make (index 0 =
/// as it rests now). Only the turns the game allows now are present.
struct TrayPiece {
    int tray = 0;
    std::vector<std::vector<Offset>> turns;
};

/// One move: tap the piece `taps` times (each a quarter turn), then drop it with its first block
/// on the cell.
struct Move {
    int tray = 0;
    int taps = 0;
    int row = 0;
    int column = 0;
    bool operator==(const Move&) const = default;
};

/// What a placement does to the board.
struct Placement {
    BoardModel after;
    int lines = 0;
    int blocks = 0;
    /// Bombs on the cleared lines, and how close they were to going off (moves short of the
    /// default counter of 9, summed).
    int bombsCleared = 0;
    int bombUrgency = 0;
    /// A bomb left on the board reaches zero with this move.
    bool explodes = false;
};

/// The board after the blocks go on cell (row, column), lines cleared and every other bomb
/// counted down; none when a block would leave the board or meet an occupied cell.
std::optional<Placement> Place(const BoardModel& board, const std::vector<Offset>& blocks, int row,
                               int column);

/// Every legal move of the pieces.
std::vector<Move> LegalMoves(const BoardModel& board, const std::vector<TrayPiece>& pieces);

/// How open a board is for the pieces to come: room for big pieces, few ragged edges, no
/// single free cells walled in. Higher is better.
int Openness(const BoardModel& board);

}  // namespace Tessera::Search
