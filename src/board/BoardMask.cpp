/*
 * Packs the free cells of the grid into a bit mask per row, then tries a piece's mask at each
 * position until all its blocks land on free cells.
 */
#include "board/BoardMask.h"

#include "board/Block.h"

namespace Tessera {

BoardMask BoardMask::FromGrid(const std::vector<std::vector<Block*>>& allRows) {
    BoardMask mask;
    mask.size = static_cast<int>(std::min<std::size_t>(allRows.size(), ShapeMask::kMaxSide));
    for (int r = 0; r < mask.size; ++r) {
        const auto& row = allRows[r];
        for (std::size_t c = 0; c < row.size() && c < ShapeMask::kMaxSide; ++c) {
            // The same test the point hit test makes: only a free cell's hit area is enabled.
            if (row[c]->HitAreaEnabled())
                mask.freeRows[r] |= static_cast<std::uint16_t>(1u << c);
        }
    }
    return mask;
}

bool BoardMask::Fits(const ShapeMask& shape) const {
    // A shape without blocks would otherwise fit anywhere.
    if (shape.blocks == 0 || shape.height > size || shape.width > size)
        return false;
    for (int r0 = 0; r0 + shape.height <= size; ++r0) {
        for (int c0 = 0; c0 + shape.width <= size; ++c0) {
            bool fits = true;
            for (int i = 0; i < shape.height && fits; ++i) {
                const unsigned need = static_cast<unsigned>(shape.rows[i]) << c0;
                // Bits left over are blocks on taken cells. Piece row 011 at c0 = 2 needs 1100;
                // with 0111 free, 1000 remains and the position fails.
                fits = (need & ~static_cast<unsigned>(freeRows[r0 + i])) == 0;
            }
            if (fits)
                return true;
        }
    }
    return false;
}

}  // namespace Tessera
