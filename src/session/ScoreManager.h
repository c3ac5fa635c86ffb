#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "session/ScoreStreak.h"
#include "types/GameMode.h"

namespace Tessera {

class ScoreAnimator;
class ScoreModeProgresssBar;

/// The score of the game in progress: the points of each placement and line clear, the display
/// that counts up to the new value, and the best score of the mode.
class ScoreManager : public Engine::Component {
public:
    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Text> txtBestScore;
    Engine::Ref<ScoreAnimator> scoreAnimator;
    Engine::Ref<ScoreModeProgresssBar> scoreModeProgresssBar;
    int Score = 0;
    int blockScore = 0;
    int singleLineBreakScore = 0;
    int multiLineScoreMultiplier = 0;
    /// The streak's count beside the score (hidden while no streak shows).
    Engine::Ref<Engine::Text> txtStreakCounter;
    /// The streak of the game; its settings are copied at every game start.
    ScoreStreak streak;
    MomentSettings moments;
    /// The most lines one placement cleared in this game.
    int bestClear = 0;
    /// The short "new best" moment over the board, with its animator ("NewBest").
    Engine::Ref<Engine::Text> txtNewBest;
    Engine::Ref<Engine::Animator> newBestAnim;
    /// The mode's best when the game started, and whether this game has passed it.
    int bestAtStart = 0;
    bool passedBest = false;

    /// Seconds between the steps of the count-up.
    static constexpr float kScoreIterationWait = 0.02f;

    /// The points of one addition; a result beyond the 32-bit range stops at its maximum.
    static int Points(int linesCleared, int clearedBlocks, int blockScore, int singleLineBreakScore,
                      int multiLineScoreMultiplier);
    /// Adds without passing the 32-bit maximum.
    static int AddClamped(int score, int points);
    /// A score as the displays show it: whole number with thousands separators.
    static std::string FormatScore(long long value);

    void AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos);
    /// Scores a placed piece: as AddScore, with the streak's multiplier on the line points and
    /// the all-clear bonus when it emptied the board; shows the callout and the counter.
    StreakStep AddPlacementScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos,
                                 bool boardEmptied);
    int GetScore() const { return Score; }
    void ResetGame();
    void GamePlayUI_OnGameStartedEvent(GameMode mode);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Add(int points, int linesCleared, Engine::Vector3 scorePos);
    void ShowStreak(const StreakStep& step);
    void FollowBest();
    Engine::Routine CountUp(int lastScore, int currentScore);
    void SetScoreText(long long value);
};

}  // namespace Tessera
