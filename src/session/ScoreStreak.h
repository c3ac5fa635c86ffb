#pragma once

#include "board/MomentSettings.h"

namespace Tessera {

/// What one placement did to the streak, and what it earns beyond the plain line points.
struct StreakStep {
    /// Clears in the streak after this placement (0: none runs).
    int streak = 0;
    /// The placement's line points after the streak's multiplier.
    int linePoints = 0;
    /// The all-clear bonus, when the placement emptied the board.
    int allClearBonus = 0;
    /// Seconds the streak adds in Timed beyond the lines' own.
    float bonusSeconds = 0.0f;
    /// Index into the callout texts, or -1 for none.
    int callout = -1;
    bool allClear = false;
};

/// The streak of one game: clears one after another, broken by a number of placements in a
/// row that clear nothing. Counted in every game for the statistics; it pays only when the
/// settings switch it on.
class ScoreStreak {
public:
    void Reset() { *this = ScoreStreak(); }
    /// A placement that cleared `lines` lines worth `linePoints` by the plain rules.
    StreakStep OnPlacement(int lines, int linePoints, bool boardEmptied,
                           const MomentSettings& settings);

    int Current() const { return streak_; }
    int Longest() const { return longest_; }
    /// Placements in a row without a clear since the last one.
    int Misses() const { return misses_; }
    /// The multiplier of the k-th clear of a streak (k from 1).
    static float Multiplier(int k, const MomentSettings& settings);

private:
    int streak_ = 0;
    int misses_ = 0;
    int longest_ = 0;
};

}  // namespace Tessera
