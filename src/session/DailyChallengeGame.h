#pragma once

#include <string>

#include "board/ProgressData.h"
#include "types/GameMode.h"

namespace Tessera {

class GamePlay;

/// The day's challenge as a game: it deals from the day's seed, keeps the day it was dealt on
/// while it is stored, and records the day when it ends.
class DailyChallengeGame {
public:
    /// Before a game of `mode` deals. A challenge draws from a source of its own: a fresh one
    /// is dealt from today's seed and becomes the challenge in progress; a stored one goes on
    /// from its day's seed and its drops, so a continued challenge deals alike on every
    /// device. Any other mode gets back the run's own source.
    static void BeforeDeal(GameMode mode, const ProgressData* stored);
    /// The day the challenge in progress was dealt on (0 when none is).
    static int Day();
    /// The challenge ended with `score` (in the transaction that records the game's results).
    static void Finished(int score);
    /// The text a finished challenge of `day` with `score` is shared as, in the current
    /// language, with the board as it ended.
    static std::string ShareText(int day, int score, const GamePlay& board);
};

}  // namespace Tessera
