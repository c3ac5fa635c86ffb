#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "board/MomentSettings.h"
#include "session/ScoreStreak.h"

namespace Tessera::Sim {

/// The board as the bots see it: one bit per occupied cell (placed block or bomb), rows top
/// first, bit c = column c.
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

/// The game's line points: `single` per line plus `multi` per line for each further line,
/// multiplied by the streak's factor where the game's streaks pay.
struct LineScoring {
    int single = 0;
    int multi = 0;
    MomentSettings moments;
    int Points(int lines) const { return (single + multi * (lines - 1)) * lines; }
    /// The points of a clear of `lines` that is the k-th clear of its streak.
    long Points(int lines, int k) const {
        return std::lround(Points(lines) * ScoreStreak::Multiplier(k, moments));
    }
};

/// The streak where a search stands: clears in it, and placements since its last clear.
struct StreakState {
    int streak = 0;
    int misses = 0;
    /// After a placement that clears `lines`, by the game's rule.
    StreakState After(int lines, const MomentSettings& moments) const;
};

enum class BotKind { Random, Greedy, Lookahead };
std::optional<BotKind> ParseBotKind(std::string_view name);
const char* BotName(BotKind kind);

/// Chooses the next move, or none when no piece fits. Each bot draws from its own generator,
/// never from the game's, so a bot's choices do not change what the game deals.
class Bot {
public:
    Bot(BotKind kind, std::uint64_t seed, LineScoring scoring)
        : kind_(kind), scoring_(scoring), random_(seed) {}

    std::optional<Move> Choose(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    /// The streak of the game as it stands before the next choice.
    void SetStreak(StreakState streak) { streak_ = streak; }

private:
    std::optional<Move> ChooseRandom(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    std::optional<Move> ChooseGreedy(const BoardModel& board, const std::vector<TrayPiece>& pieces);
    std::optional<Move> ChooseLookahead(const BoardModel& board,
                                        const std::vector<TrayPiece>& pieces);

    struct Outcome {
        int placed = 0;
        long value = 0;
    };
    long Worth(const Placement& placed, StreakState streak) const;
    Outcome Search(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                   std::vector<bool>& used, int depth, StreakState streak,
                   std::optional<Move>* first);

    BotKind kind_;
    LineScoring scoring_;
    StreakState streak_;
    std::mt19937_64 random_;
};

}  // namespace Tessera::Sim
