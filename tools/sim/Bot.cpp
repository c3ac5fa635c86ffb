#include "sim/Bot.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace Tessera::Sim {
namespace {

// The lookahead keeps this many of the best next moves at each level of its search.
constexpr std::size_t kLookaheadBranching = 6;
// Openness counts this much against a line's points when sequences are ranked.
constexpr long kOpennessWeight = 3;

// Moves on a new bomb with the shipped settings; only weighs how urgent a bomb is.
constexpr int kBombStartCounter = 10;
// What a bomb going off costs a sequence in the lookahead's ranking, and what clearing one is
// worth per move of urgency.
constexpr long kExplosionCost = 1000000;
constexpr long kUrgencyWorth = 40;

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

std::optional<BotKind> ParseBotKind(std::string_view name) {
    if (name == "random")
        return BotKind::Random;
    if (name == "greedy")
        return BotKind::Greedy;
    if (name == "lookahead")
        return BotKind::Lookahead;
    return std::nullopt;
}

const char* BotName(BotKind kind) {
    switch (kind) {
        case BotKind::Random:
            return "random";
        case BotKind::Greedy:
            return "greedy";
        case BotKind::Lookahead:
            return "lookahead";
    }
    return "?";
}

std::optional<Move> Bot::Choose(const BoardModel& board, const std::vector<TrayPiece>& pieces) {
    switch (kind_) {
        case BotKind::Random:
            return ChooseRandom(board, pieces);
        case BotKind::Greedy:
            return ChooseGreedy(board, pieces);
        case BotKind::Lookahead:
            return ChooseLookahead(board, pieces);
    }
    return std::nullopt;
}

std::optional<Move> Bot::ChooseRandom(const BoardModel& board,
                                      const std::vector<TrayPiece>& pieces) {
    // A random piece among those that fit, then a random cell (and turn) for it.
    std::vector<std::vector<Move>> byPiece;
    for (const TrayPiece& p : pieces) {
        std::vector<Move> moves = LegalMoves(board, {p});
        if (!moves.empty())
            byPiece.push_back(std::move(moves));
    }
    if (byPiece.empty())
        return std::nullopt;
    const auto& moves =
        byPiece[std::uniform_int_distribution<std::size_t>(0, byPiece.size() - 1)(random_)];
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
}

std::optional<Move> Bot::ChooseGreedy(const BoardModel& board,
                                      const std::vector<TrayPiece>& pieces) {
    // Ranked by: no bomb goes off, most lines, the most urgent bombs cleared, the most open
    // board; on a tie the first found wins, so no piece is turned for nothing.
    // Openness, the dearest part, is only worked out where the rest of the key ties the best.
    std::optional<Move> best;
    std::tuple<bool, int, int> bestHead{};
    int bestOpenness = 0;
    for (const TrayPiece& p : pieces) {
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t) {
            for (int r = 0; r < board.size; ++r) {
                for (int c = 0; c < board.size; ++c) {
                    const auto placed = Place(board, p.turns[t], r, c);
                    if (!placed)
                        continue;
                    const std::tuple<bool, int, int> head{!placed->explodes, placed->lines,
                                                          placed->bombUrgency};
                    if (best && head < bestHead)
                        continue;
                    const int openness = Openness(placed->after);
                    if (!best || head > bestHead || openness > bestOpenness) {
                        bestHead = head;
                        bestOpenness = openness;
                        best = Move{p.tray, t, r, c};
                    }
                }
            }
        }
    }
    return best;
}

StreakState StreakState::After(int lines, const MomentSettings& moments) const {
    if (lines > 0)
        return {streak + 1, 0};
    const int missed = misses + 1;
    return {missed >= std::max(1, moments.placementsWithoutClear) ? 0 : streak, missed};
}

long Bot::Worth(const Placement& placed, StreakState streak) const {
    const long lines = placed.lines > 0 ? scoring_.Points(placed.lines, streak.streak + 1) : 0;
    return lines + kUrgencyWorth * placed.bombUrgency - (placed.explodes ? kExplosionCost : 0);
}

Bot::Outcome Bot::Search(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                         std::vector<bool>& used, int depth, StreakState streak,
                         std::optional<Move>* first) {
    struct Candidate {
        Move move;
        std::size_t piece;
        Placement placed;
        long rank;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (used[i])
            continue;
        const TrayPiece& p = pieces[i];
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t) {
            for (int r = 0; r < board.size; ++r) {
                for (int c = 0; c < board.size; ++c) {
                    auto placed = Place(board, p.turns[t], r, c);
                    if (!placed)
                        continue;
                    const long rank =
                        Worth(*placed, streak) + kOpennessWeight * Openness(placed->after) - t;
                    candidates.push_back({{p.tray, t, r, c}, i, std::move(*placed), rank});
                }
            }
        }
    }
    if (candidates.empty())
        return {0, kOpennessWeight * Openness(board)};
    const std::size_t keep = std::min(candidates.size(), kLookaheadBranching);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep),
                      candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
    Outcome best{-1, 0};
    for (std::size_t k = 0; k < keep; ++k) {
        const Candidate& cand = candidates[k];
        used[cand.piece] = true;
        Outcome rest = Search(cand.placed.after, pieces, used, depth + 1,
                              streak.After(cand.placed.lines, scoring_.moments), nullptr);
        used[cand.piece] = false;
        const Outcome total{rest.placed + 1,
                            rest.value + Worth(cand.placed, streak) - cand.move.taps};
        if (total.placed > best.placed ||
            (total.placed == best.placed && total.value > best.value)) {
            best = total;
            if (first != nullptr)
                *first = cand.move;
        }
    }
    return best;
}

std::optional<Move> Bot::ChooseLookahead(const BoardModel& board,
                                         const std::vector<TrayPiece>& pieces) {
    std::vector<bool> used(pieces.size(), false);
    std::optional<Move> first;
    Search(board, pieces, used, 0, streak_, &first);
    return first;
}

}  // namespace Tessera::Sim
