#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/ShapeMask.h"

namespace Tessera {

class Block;

/// The free cells of the board as one bit board: row r's cells are bits r * kLane + c, so a
/// piece's block at (row, column) offset is one shift, and a fit is the AND of the board
/// shifted by each block offset: every bit left is a place where the whole piece fits.
struct BoardMask {
    static constexpr int kLane = 16;
    static constexpr int kWords = (ShapeMask::kMaxSide * kLane + 63) / 64;
    using Bits = std::array<std::uint64_t, kWords>;

    Bits free{};
    int size = 0;

    static BoardMask FromGrid(const std::vector<std::vector<Block*>>& allRows);
    void SetFree(int row, int column);
    /// Whether the shape fits with all its blocks on free cells somewhere on the board.
    bool Fits(const ShapeMask& shape) const;
};

}  // namespace Tessera
