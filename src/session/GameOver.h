#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"

namespace Tessera {

/// The game-over screen: score, best and total score of the mode, the game-over gem reward,
/// and replay. Filling it records the results once per finished game: a strictly higher score
/// becomes the best, every score adds to the total, the finished-games counter "gameOverId"
/// grows by one, and the reward is paid 1.0 s later (stored as owed at the fill, all in one
/// store transaction, so a run killed before the payment pays it at its next start). At a review
/// moment of the profile's game-over list touches wait 2.0 s for the review check. When the
/// advert settings give this game an interstitial, it is asked for 0.5 s after the fill, or, when
/// they say so, as the player leaves the summary by Replay or Home.
///
/// Totals and the reward are 32-bit counts: a sum that would pass the maximum stops there.
class GameOver : public Engine::Component {
public:
    static constexpr float kConfettiDelay = 1.0f;
    static constexpr float kRewardDelay = 1.0f;
    static constexpr float kReplayDelay = 0.1f;
    static constexpr float kReviewDelay = 2.0f;
    static constexpr float kInterstitialDelay = 0.5f;
    static constexpr float kContinueTouchBlock = 1.0f;

    /// The game-over screen of the loaded scene (shown or hidden), if any.
    static GameOver* Screen();

    Engine::Ref<Engine::Text> txtGameOveTitle;
    Engine::Ref<Engine::Text> txtScore;
    Engine::Ref<Engine::Text> txtBestScore;
    Engine::Ref<Engine::Text> txtTotalScore;
    /// The summary's play lines: lines cleared, the best clear, the longest streak; shown
    /// only when the settings ask for them.
    Engine::Ref<Engine::Text> txtLinesCleared;
    Engine::Ref<Engine::Text> txtBestClear;
    Engine::Ref<Engine::Text> txtLongestStreak;
    Engine::Ref<Engine::SceneObject> rewardPanel;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::SceneObject> gemImage;
    Engine::Ref<Engine::SceneObject> rewardAnimation;
    Engine::Ref<Engine::SceneObject> highScoreParticle;
    /// Replay, and in its place after the day's challenge (played once a day) the share button.
    Engine::Ref<Engine::SceneObject> replayButton;
    Engine::Ref<Engine::SceneObject> shareButton;
    /// The challenge day this summary is of (0 for any other game) and its score.
    int challengeDay = 0;
    int challengeScore = 0;
    int rewardAmount = 0;
    int totalLinesCompleted = 0;
    int gameBestClear = 0;
    int gameLongestStreak = 0;
    bool showPlayLines = false;
    int gameOverId = 0;
    /// This summary's interstitial has not been asked for yet.
    bool interstitialDue = false;

    /// Fills the screen and records the results (called before the screen is shown).
    void SetGameData(GameOverReason reason, int score, int _totalLinesCompleted, GameMode gameMode);
    /// The game's best clear and longest streak, told before SetGameData, which records them
    /// with the lines in the profile; `showLines` shows the summary's play lines.
    void SetGamePlayLines(int bestClear, int longestStreak, bool showLines);
    /// The reward of `lines` cleared lines by the game settings (fixed, or per line truncated).
    static int RewardFor(bool giveFixedReward, int fixedRewardAmount, float rewardPerLine,
                         int lines);
    void ShowRewardAnimation();
    void OnReplayButtonPressed();
    /// Shares the challenge's date, score and final board as text (the device's share, the
    /// desktop's clipboard); the toast says whether it was taken.
    void OnShareButtonPressed();
    void OnHomeButtonPressed();
    /// Holds touches for a second and plays the press feedback; nothing else.
    void OnContinueButtonPressed();
    Engine::Routine RestartGame();

    /// Member "gameOverId" of the state dump: the number of games finished so far.
    static nlohmann::ordered_json DumpGameOverId();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ProgressGameReward();
    void HighScoreConfetti();
    void CheckForReview(int finishedGames);
    void TryShowingInterstitial();
    void ShowInterstitialOnLeaving();
};

}  // namespace Tessera
