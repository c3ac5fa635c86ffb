#include "session/BoardModel.h"

#include <algorithm>
#include <bit>

namespace Tessera::Search {
namespace {

// Moves on a new bomb with the shipped settings; only weighs how urgent a bomb is.
constexpr int kBombStartCounter = 10;

std::uint16_t RowMask(int size) {
    return static_cast<std::uint16_t>((1u << size) - 1u);
}

// Positions at which a w x h rectangle of free cells lies.
int RectangleFits(const BoardModel& b, int w, int h) {
    if (w > b.size || h > b.size)
        return 0;
    int fits = 0;
    const std::uint16_t full = RowMask(b.size);
    for (int r = 0; r + h <= b.size; ++r) {
        std::uint16_t free = full;
        for (int k = 0; k < h; ++k)
            free &= static_cast<std::uint16_t>(~b.filled[r + k]) & full;
        // Columns c where bits c..c+w-1 are all free.
        std::uint16_t run = free;
        for (int k = 1; k < w; ++k)
            run &= static_cast<std::uint16_t>(free >> k);
        run &= RowMask(b.size - w + 1);
        fits += std::popcount(run);
    }
    return fits;
}

}  // namespace

int BoardModel::FreeCells() const {
    int free = 0;
    for (int r = 0; r < size; ++r)
        free += size - std::popcount(filled[r]);
    return free;
}

std::optional<Placement> Place(const BoardModel& board, const std::vector<Offset>& blocks, int row,
                               int column) {
    Placement out{board, 0, static_cast<int>(blocks.size())};
    for (const Offset& o : blocks) {
        const int r = row + o.row;
        const int c = column + o.column;
        if (r < 0 || c < 0 || r >= board.size || c >= board.size || out.after.Occupied(r, c))
            return std::nullopt;
        out.after.Set(r, c);
    }
    const std::uint16_t full = RowMask(board.size);
    std::uint16_t fullColumns = full;
    std::array<bool, BoardModel::kMaxSide> fullRows{};
    for (int r = 0; r < board.size; ++r) {
        fullColumns &= out.after.filled[r];
        fullRows[r] = out.after.filled[r] == full;
    }
    for (int r = 0; r < board.size; ++r) {
        if (fullRows[r]) {
            out.after.filled[r] = 0;
            ++out.lines;
        } else {
            out.after.filled[r] &= static_cast<std::uint16_t>(~fullColumns);
        }
    }
    out.lines += std::popcount(fullColumns);
    if (!board.bombs.empty()) {
        out.after.bombs.clear();
        for (BoardModel::Bomb bomb : board.bombs) {
            if (fullRows[bomb.row] || ((fullColumns >> bomb.column) & 1u)) {
                ++out.bombsCleared;
                out.bombUrgency += std::max(0, kBombStartCounter - bomb.counter);
                continue;
            }
            if (--bomb.counter <= 0)
                out.explodes = true;
            out.after.bombs.push_back(bomb);
        }
    }
    return out;
}

std::vector<Move> LegalMoves(const BoardModel& board, const std::vector<TrayPiece>& pieces) {
    std::vector<Move> out;
    for (const TrayPiece& p : pieces) {
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t) {
            for (int r = 0; r < board.size; ++r) {
                for (int c = 0; c < board.size; ++c) {
                    if (Place(board, p.turns[t], r, c))
                        out.push_back({p.tray, t, r, c});
                }
            }
        }
    }
    return out;
}

int Openness(const BoardModel& b) {
    const std::uint16_t full = RowMask(b.size);
    auto freeRow = [&](int r) {
        return r < 0 || r >= b.size ? std::uint16_t{0}
                                    : static_cast<std::uint16_t>(~b.filled[r] & full);
    };
    int edges = 0;
    int walledIn = 0;
    for (int r = 0; r < b.size; ++r) {
        const std::uint16_t free = freeRow(r);
        // Sides of free cells that face an occupied cell or the border.
        const auto leftOpen = static_cast<std::uint16_t>(free << 1);
        const auto rightOpen = static_cast<std::uint16_t>(free >> 1);
        const std::uint16_t upOpen = freeRow(r - 1);
        const std::uint16_t downOpen = freeRow(r + 1);
        edges += std::popcount(static_cast<std::uint16_t>(free & ~leftOpen)) +
                 std::popcount(static_cast<std::uint16_t>(free & ~rightOpen)) +
                 std::popcount(static_cast<std::uint16_t>(free & ~upOpen)) +
                 std::popcount(static_cast<std::uint16_t>(free & ~downOpen));
        walledIn += std::popcount(
            static_cast<std::uint16_t>(free & ~leftOpen & ~rightOpen & ~upOpen & ~downOpen));
    }
    // A bomb pulls blocks into its row or column, the more the closer it is to going off.
    int bombPull = 0;
    for (const BoardModel::Bomb& bomb : b.bombs) {
        int columnFill = 0;
        for (int r = 0; r < b.size; ++r)
            columnFill += b.Occupied(r, bomb.column) ? 1 : 0;
        const int fill = std::max(std::popcount(b.filled[bomb.row]), columnFill);
        bombPull += std::max(1, kBombStartCounter - bomb.counter) * fill;
    }
    return 4 * RectangleFits(b, 3, 3) + RectangleFits(b, 5, 1) + RectangleFits(b, 1, 5) - edges -
           8 * walledIn + 2 * bombPull;
}

}  // namespace Tessera::Search
