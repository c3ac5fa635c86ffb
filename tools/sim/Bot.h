#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "session/BoardModel.h"
#include "session/LookaheadSearch.h"

namespace Tessera::Sim {

// The bots see the board as the game's own lookahead search does.
using Search::BoardModel;
using Search::LegalMoves;
using Search::LineScoring;
using Search::Move;
using Search::Offset;
using Search::Openness;
using Search::Place;
using Search::Placement;
using Search::StreakState;
using Search::TrayPiece;

enum class BotKind { Random, Greedy, Lookahead };
std::optional<BotKind> ParseBotKind(std::string_view name);
const char* BotName(BotKind kind);

/// Chooses the next move, or none when no piece fits. Each bot draws from its own generator,
/// never from the game's, so a bot's choices do not change what the game deals.
class Bot {
public:
    Bot(BotKind kind, std::uint64_t seed, LineScoring scoring)
        : kind_(kind), lookahead_(scoring), random_(seed) {}

    std::optional<Move> Choose(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    /// The streak of the game as it stands before the next choice.
    void SetStreak(StreakState streak) { streak_ = streak; }

private:
    std::optional<Move> ChooseRandom(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    std::optional<Move> ChooseGreedy(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    std::optional<Move> ChooseLookahead(const BoardModel& board,
                                        const std::vector<TrayPiece>& pieces);

    BotKind kind_;
    Search::LookaheadSearch lookahead_;
    StreakState streak_;
    std::mt19937_64 random_;
};

}  // namespace Tessera::Sim
