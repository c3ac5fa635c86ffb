#include "session/FullTrayOrder.h"

#include <algorithm>
#include <cstdint>

namespace Tessera::Search {
namespace {

// The blocks as rows of bits from their top-left corner, for a test of every cell in a few
// operations a row.
struct RowMasks {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    std::vector<std::uint16_t> rows;
};

RowMasks MasksOf(const std::vector<Offset>& blocks) {
    RowMasks m;
    if (blocks.empty())
        return m;
    int bottom = blocks.front().row;
    int right = blocks.front().column;
    m.top = bottom;
    m.left = right;
    for (const Offset& o : blocks) {
        m.top = std::min(m.top, o.row);
        m.left = std::min(m.left, o.column);
        bottom = std::max(bottom, o.row);
        right = std::max(right, o.column);
    }
    m.height = bottom - m.top + 1;
    m.width = right - m.left + 1;
    m.rows.assign(static_cast<std::size_t>(m.height), 0);
    for (const Offset& o : blocks)
        m.rows[static_cast<std::size_t>(o.row - m.top)] |=
            static_cast<std::uint16_t>(1u << (o.column - m.left));
    return m;
}

bool Search(const BoardModel& board, const std::vector<TrayPiece>& pieces, std::vector<bool>& used,
            int left, std::vector<Move>& moves) {
    if (left == 0)
        return true;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (used[i])
            continue;
        const TrayPiece& p = pieces[i];
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t) {
            if (left == 1) {
                // The last piece only has to fit; where it goes is the first cell it fits.
                if (!FitsAnywhere(board, p.turns[t]))
                    continue;
                for (int r = 0; r < board.size; ++r)
                    for (int c = 0; c < board.size; ++c)
                        if (Place(board, p.turns[t], r, c)) {
                            moves.push_back({p.tray, t, r, c});
                            return true;
                        }
            }
            for (int r = 0; r < board.size; ++r) {
                for (int c = 0; c < board.size; ++c) {
                    const auto placed = Place(board, p.turns[t], r, c);
                    if (!placed)
                        continue;
                    used[i] = true;
                    moves.push_back({p.tray, t, r, c});
                    if (Search(placed->after, pieces, used, left - 1, moves))
                        return true;
                    moves.pop_back();
                    used[i] = false;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool FitsAnywhere(const BoardModel& board, const std::vector<Offset>& blocks) {
    const RowMasks m = MasksOf(blocks);
    if (m.rows.empty() || m.height > board.size || m.width > board.size)
        return m.rows.empty();
    for (int r = 0; r + m.height <= board.size; ++r) {
        for (int c = 0; c + m.width <= board.size; ++c) {
            bool fits = true;
            for (int k = 0; k < m.height && fits; ++k)
                fits = (board.filled[r + k] & (m.rows[static_cast<std::size_t>(k)] << c)) == 0;
            if (fits)
                return true;
        }
    }
    return false;
}

std::optional<std::vector<Move>> FullTrayOrder(const BoardModel& board,
                                               const std::vector<TrayPiece>& pieces) {
    std::vector<bool> used(pieces.size(), false);
    std::vector<Move> moves;
    if (Search(board, pieces, used, static_cast<int>(pieces.size()), moves))
        return moves;
    return std::nullopt;
}

}  // namespace Tessera::Search
