#include "board/BoardMask.h"

#include <bit>

#include "board/Block.h"

namespace Tessera {
namespace {

static_assert(BoardMask::kWords == 3, "the shift below is written out for three words");

// The bit board shifted towards bit 0 by `k` bits (k < 192).
inline void ShiftDown(const BoardMask::Bits& in, int k, std::uint64_t& s0, std::uint64_t& s1,
                      std::uint64_t& s2) {
    const int words = k >> 6;
    const int bits = k & 63;
    s0 = words == 0 ? in[0] : words == 1 ? in[1] : in[2];
    s1 = words == 0 ? in[1] : words == 1 ? in[2] : 0;
    s2 = words == 0 ? in[2] : 0;
    if (bits != 0) {
        s0 = (s0 >> bits) | (s1 << (64 - bits));
        s1 = (s1 >> bits) | (s2 << (64 - bits));
        s2 >>= bits;
    }
}

}  // namespace

BoardMask BoardMask::FromGrid(const std::vector<std::vector<Block*>>& allRows) {
    BoardMask mask;
    mask.size = static_cast<int>(std::min<std::size_t>(allRows.size(), ShapeMask::kMaxSide));
    for (int r = 0; r < mask.size; ++r) {
        const auto& row = allRows[r];
        for (std::size_t c = 0; c < row.size() && c < ShapeMask::kMaxSide; ++c) {
            // The same test the point hit test makes: only a free cell's hit area is enabled.
            if (row[c]->HitAreaEnabled())
                mask.SetFree(r, static_cast<int>(c));
        }
    }
    return mask;
}

void BoardMask::SetFree(int row, int column) {
    const int bit = row * kLane + column;
    free[bit / 64] |= std::uint64_t{1} << (bit % 64);
}

bool BoardMask::Fits(const ShapeMask& shape) const {
    if (shape.blocks == 0 || shape.height > size || shape.width > size)
        return false;
    // The places for the piece's top-left corner, in every lane: columns that keep it inside
    // the board, so no block reaches the next row's lane. Rows need no limit: below the board
    // every bit is taken.
    const std::uint64_t columns = (std::uint64_t{1} << (size - shape.width + 1)) - 1;
    const std::uint64_t places = columns * 0x0001000100010001ull;
    std::uint64_t p0 = places;
    std::uint64_t p1 = places;
    std::uint64_t p2 = places;
    for (int i = 0; i < shape.height; ++i) {
        for (unsigned row = shape.rows[i]; row != 0; row &= row - 1) {
            std::uint64_t s0, s1, s2;
            ShiftDown(free, i * kLane + std::countr_zero(row), s0, s1, s2);
            p0 &= s0;
            p1 &= s1;
            p2 &= s2;
            if ((p0 | p1 | p2) == 0)
                return false;
        }
    }
    return true;
}

}  // namespace Tessera
