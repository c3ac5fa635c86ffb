#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/ShapeMask.h"

namespace Tessera {

class Block;

/// The free cells of the board, one bit mask per row (bit c = column c): the fast fit check.
struct BoardMask {
    std::array<std::uint16_t, ShapeMask::kMaxSide> freeRows{};
    int size = 0;

    static BoardMask FromGrid(const std::vector<std::vector<Block*>>& allRows);
    /// Whether the shape fits with all its blocks on free cells somewhere on the board.
    bool Fits(const ShapeMask& shape) const;
};

}  // namespace Tessera
