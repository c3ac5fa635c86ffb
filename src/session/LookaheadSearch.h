#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "board/MomentSettings.h"
#include "session/BoardModel.h"
#include "session/ScoreStreak.h"

namespace Tessera::Search {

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

/// The lookahead: the best order of the tray's pieces, searched a few of the best moves deep at
/// each level, ranked by pieces placed, then points, then how open the board is left. The same
/// answer comes at once (`Best`) or in slices (`Start`, then `Step` until it says done), so a
/// frame never waits for more than one slice.
class LookaheadSearch {
public:
    explicit LookaheadSearch(LineScoring scoring) : scoring_(scoring) {}

    /// The first move of the best sequence, or none when no piece fits.
    std::optional<Move> Best(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                             StreakState streak);

    /// Starts a search in slices: the first slice ranks every move of the tray, each further
    /// one searches what follows one of the best of them.
    void Start(const BoardModel& board, const std::vector<TrayPiece>& pieces, StreakState streak);
    /// Runs the next slice; true once the answer is known.
    bool Step();
    bool Done() const { return stage_ == Stage::Done; }
    /// The answer of a finished search.
    std::optional<Move> Answer() const { return first_; }
    const LineScoring& Scoring() const { return scoring_; }

private:
    struct Outcome {
        int placed = 0;
        long value = 0;
    };
    struct Candidate {
        Move move;
        std::size_t piece;
        Placement placed;
        long rank;
    };
    enum class Stage { Idle, Rank, Branches, Done };

    long Worth(const Placement& placed, StreakState streak) const;
    /// The moves of the pieces not yet used, the `keep` best of them first.
    std::vector<Candidate> Ranked(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                                  const std::vector<bool>& used, StreakState streak,
                                  std::size_t* keep) const;
    Outcome Search(const BoardModel& board, const std::vector<TrayPiece>& pieces,
                   std::vector<bool>& used, StreakState streak);

    LineScoring scoring_;
    Stage stage_ = Stage::Idle;
    BoardModel board_;
    std::vector<TrayPiece> pieces_;
    std::vector<bool> used_;
    StreakState streak_;
    std::vector<Candidate> candidates_;
    std::size_t keep_ = 0;
    std::size_t next_ = 0;
    Outcome best_;
    std::optional<Move> first_;
};

}  // namespace Tessera::Search
