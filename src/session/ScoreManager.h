#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"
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
    int GetScore() const { return Score; }
    void ResetGame();
    void GamePlayUI_OnGameStartedEvent(GameMode mode);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Routine CountUp(int lastScore, int currentScore);
    void SetScoreText(long long value);
};

}  // namespace Tessera
