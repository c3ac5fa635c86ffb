#include "sim/Bot.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace Tessera::Sim {

// The names must match those in BotName exactly, including lower case; anything else yields no
// value.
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

// An empty result means that no piece fits anywhere in any of its turns.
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
    // Moves are grouped by piece so that each fitting piece is equally likely. Drawn from one long
    // list, a piece with 40 places would be chosen twenty times as often as one with 2.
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
                    // Tuples compare from left to right, and the first entry is true when nothing
                    // explodes. A quiet move therefore beats an exploding one however many lines
                    // the latter clears.
                    const std::tuple<bool, int, int> head{!placed->explodes, placed->lines,
                                                          placed->bombUrgency};
                    if (best && head < bestHead)
                        continue;
                    const int openness = Openness(placed->after);
                    // A worse head was skipped above, so the openness comparison decides only when
                    // the heads are equal. It is strict, which keeps the earlier move on a full
                    // tie.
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

std::optional<Move> Bot::ChooseLookahead(const BoardModel& board,
                                         const std::vector<TrayPiece>& pieces) {
    return lookahead_.Best(board, pieces, streak_);
}

}  // namespace Tessera::Sim
