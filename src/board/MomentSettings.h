#pragma once

#include <vector>

namespace Tessera {

/// What the game adds to the moments of play beyond its rules: streaks (placements that clear
/// lines one after another score more, an emptied board pays a bonus, a callout and a counter
/// show it, and in Timed a streak's clears buy more seconds), the live best score, and the pops
/// of the points. Every construction default switches its part off.
struct MomentSettings {
    /// Line points are multiplied while a streak runs.
    bool streakScoring = false;
    /// The streak ends at this many placements in a row that clear nothing.
    int placementsWithoutClear = 1;
    /// The line points of the k-th clear of a streak are multiplied by
    /// min(multiplierCap, 1 + multiplierStep * (k - 1)).
    float multiplierStep = 0.0f;
    float multiplierCap = 1.0f;
    /// Points for a placement that leaves the board empty; 0: none.
    int allClearBonus = 0;
    /// Timed: seconds a clear adds beyond its lines' seconds for each clear of the streak
    /// before it, up to the cap; 0: none.
    float secondsPerStreakStep = 0.0f;
    float secondsCap = 0.0f;
    /// The callout over the board: its level is lines + streak - 1, and the k-th text of the
    /// callouts table shows from calloutLevels[k]; empty: no callout.
    std::vector<int> calloutLevels;
    /// The streak's count beside the score, from a streak of this length; 0: never shown.
    int counterFrom = 0;
    /// The crown follows the score once it passes the best, with a "new best" moment.
    bool liveBestScore = false;
    /// A new pop of points hides the one still rising, so two never overlap.
    bool onePopAtATime = false;
    /// A bomb at this many moves or fewer shows the theme's warning colour, pulses and ticks;
    /// 0: never.
    int bombWarningAt = 0;
    /// A bomb going off shakes the board, bursts and sounds.
    bool bombExplosion = false;
    /// Blast's tip shows as the player's first Blast game starts (off: with its first bomb).
    bool bombTipAtStart = false;
    /// The game-over summary adds lines cleared, the best clear and the longest streak.
    bool summaryPlayLines = false;
    /// The landing preview is a ghost: the piece's sprite at ghostOpacity under a frame in the
    /// theme's "PreviewGhost" colour (off: an opaque copy of the piece).
    bool ghostPreview = false;
    float ghostOpacity = 0.45f;
    /// World units kept between the finger and the lowest block of a dragged piece, so the
    /// lift grows with the piece's height; 0: the mode's fixed lift alone.
    float liftClearance = 0.0f;
    /// A release (and the preview) snaps to the nearest spot where the piece fits when its
    /// blocks' centres lie at most this many cells outside their cells, each way; 0: no snap.
    float snapWithinCells = 0.0f;
    /// Timed: the clock waits while a tip shows, so a tip never costs seconds.
    bool clockWaitsForTips = false;

    template <class V>
    void Visit(V& v) {
        v("streakScoring", streakScoring);
        v("placementsWithoutClear", placementsWithoutClear);
        v("multiplierStep", multiplierStep);
        v("multiplierCap", multiplierCap);
        v("allClearBonus", allClearBonus);
        v("secondsPerStreakStep", secondsPerStreakStep);
        v("secondsCap", secondsCap);
        v("calloutLevels", calloutLevels);
        v("counterFrom", counterFrom);
        v("liveBestScore", liveBestScore);
        v("onePopAtATime", onePopAtATime);
        v("bombWarningAt", bombWarningAt);
        v("bombExplosion", bombExplosion);
        v("bombTipAtStart", bombTipAtStart);
        v("summaryPlayLines", summaryPlayLines);
        v("ghostPreview", ghostPreview);
        v("ghostOpacity", ghostOpacity);
        v("liftClearance", liftClearance);
        v("snapWithinCells", snapWithinCells);
        v("clockWaitsForTips", clockWaitsForTips);
    }
};

}  // namespace Tessera
