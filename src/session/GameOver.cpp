#include "session/GameOver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/GamePlay.h"
#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Device.h"
#include "platform/Formats.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/DailyChallengeGame.h"
#include "session/GamePlayUI.h"
#include "session/InGameMessage.h"
#include "session/ScreenLinks.h"
#include "session/ToolUseQueryScript.h"
#include "shell/FlowingTipsScript.h"
#include "shell/InputManager.h"
#include "shell/Screens.h"
#include "shell/UIFeedback.h"
#include "types/PreferenceKeys.h"

namespace Tessera {

namespace {
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}
}  // namespace

GameOver* GameOver::Screen() {
    Engine::Scene* scene = Engine::Scene::Current();
    return scene == nullptr ? nullptr : scene->FindComponent<GameOver>(true);
}

// A fixed reward is returned as it stands, whatever the number of lines. Otherwise the product is
// cut down to whole gems: 0.5 per line and 7 lines make 3.5, which pays 3.
int GameOver::RewardFor(bool giveFixedReward, int fixedRewardAmount, float rewardPerLine,
                        int lines) {
    if (giveFixedReward)
        return fixedRewardAmount;
    // Not-a-number fails every ordered comparison, so the negated test below catches it together
    // with negative results.
    const double reward =
        std::trunc(static_cast<double>(rewardPerLine * static_cast<float>(lines)));
    // A designer's odd value (negative, huge, not a number) pays nothing rather than garbage.
    if (!(reward >= 0.0))
        return 0;
    // The upper bound is tested before the cast, because converting a double outside the range of
    // int is undefined behaviour.
    return reward >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(reward);
}

void GameOver::SetGamePlayLines(int bestClear, int longestStreak, bool showLines) {
    gameBestClear = bestClear;
    gameLongestStreak = longestStreak;
    showPlayLines = showLines;
}

void GameOver::SetGameData(GameOverReason reason, int score, int _totalLinesCompleted,
                           GameMode gameMode) {
    const std::string key = InGameMessage::ReasonKey(reason);
    if (Engine::Text* title = txtGameOveTitle.Get(); title != nullptr && !key.empty())
        title->SetText(LocalizationManager::Instance()->GetTextWithTag(key));
    totalLinesCompleted = _totalLinesCompleted;
    if (Engine::Text* text = txtScore.Get())
        text->SetText(Engine::FormatN0(score));

    // Everything this game earns is stored in one go: a kill leaves all of it or none.
    Engine::PreferenceStore& store = Engine::Preferences();
    ProfileManager* profile = ProfileManager::Instance();
    store.WriteTogether([&] {
        int best = profile->GetBestScore(gameMode);
        if (score > best) {
            best = score;
            profile->SetBestScore(best, gameMode);
            Invoke("highScoreConfetti", kConfettiDelay, [this] { HighScoreConfetti(); });
        }
        const int total = Engine::AddSaturated(profile->GetTotalScore(gameMode), score);
        profile->SetTotalScore(total, gameMode);
        if (Engine::Text* text = txtBestScore.Get())
            text->SetText(Engine::FormatN0(best));
        if (Engine::Text* text = txtTotalScore.Get())
            text->SetText(Engine::FormatN0(total));

        profile->RecordGameStats(gameMode,
                                 {totalLinesCompleted, gameBestClear, gameLongestStreak, 1, score});
        challengeDay = 0;
        if (gameMode == GameMode::Daily) {
            challengeDay = DailyChallengeGame::Day();
            challengeScore = score;
            DailyChallengeGame::Finished(score);
        }
        const std::pair<Engine::Text*, std::pair<const char*, int>> lines[] = {
            {txtLinesCleared.Get(), {"txtGameOverLines", totalLinesCompleted}},
            {txtBestClear.Get(), {"txtGameOverBestClear", gameBestClear}},
            {txtLongestStreak.Get(), {"txtGameOverLongestStreak", gameLongestStreak}}};
        for (const auto& [text, line] : lines) {
            if (text == nullptr)
                continue;
            text->Owner()->SetActive(showPlayLines);
            LocalizationExtentions::SetFormattedTextWithTag(*text, line.first, line.second);
        }

        ProgressGameReward();

        gameOverId = Engine::AddSaturated(store.GetInt(PreferenceKeys::kGameOverId, 0), 1);
        store.SetInt(PreferenceKeys::kGameOverId, gameOverId);
    });

    Show(replayButton, gameMode != GameMode::Daily);
    Show(shareButton, challengeDay != 0);

    const std::vector<int>& moments = profile->GameOverReviewSessions();
    if (std::find(moments.begin(), moments.end(), gameOverId) != moments.end()) {
        // Nothing may be pressed away before the review prompt has had its chance.
        InputManager::Instance()->DisableTouchForDelay(kReviewDelay);
        // The count of this game, even if another one is filled in meanwhile.
        Invoke("CheckForReview", kReviewDelay, [this, id = gameOverId] { CheckForReview(id); });
    }
    // The advert settings say whether this game earns an interstitial and when it plays: over
    // the summary half a second in, or once the player leaves it having seen the score.
    interstitialDue = ScreenLinks::InterstitialDueAfterGame(gameOverId);
    if (interstitialDue && !ScreenLinks::InterstitialOnLeavingSummary())
        Invoke("TryShowingInterstitial", kInterstitialDelay, [this] { TryShowingInterstitial(); });
}

void GameOver::ShowInterstitialOnLeaving() {
    if (interstitialDue && ScreenLinks::InterstitialOnLeavingSummary())
        TryShowingInterstitial();
}

void GameOver::CheckForReview(int finishedGames) {
    ScreenLinks::CheckForReviewAppPopupOnGameOver(finishedGames);
}

void GameOver::TryShowingInterstitial() {
    interstitialDue = false;
    if (ScreenLinks::ShowInterstitialOnGameOver() && ScreenLinks::IsInterstitialAvailable())
        ScreenLinks::ShowInterstitial();
}

void GameOver::ProgressGameReward() {
    GamePlayUI* ui = GamePlayUI::Instance();
    if (!ui->rewardOnGameOver()) {
        Show(rewardPanel, false);
        rewardAmount = 0;
        return;
    }
    if (Engine::SceneObject* panel = rewardPanel.Get(); panel != nullptr && !panel->ActiveSelf()) {
        panel->SetActive(true);
        Show(gemImage, true);
    }
    rewardAmount = RewardFor(ui->giveFixedReward(), ui->fixedRewardAmount(), ui->rewardPerLine(),
                             totalLinesCompleted);
    if (Engine::Text* text = txtReward.Get())
        text->SetText(std::to_string(rewardAmount));
    if (rewardAmount >= 1) {
        const int amount = rewardAmount;
        // Owed from now on, so a run that ends before the flight still pays it next time.
        CurrencyManager::Instance()->OweGems(amount);
        Invoke("ShowRewardAnimation", kRewardDelay, [this, amount] {
            rewardAmount = amount;
            ShowRewardAnimation();
        });
    }
}

void GameOver::ShowRewardAnimation() {
    CurrencyManager::Instance()->PayOwedGems(rewardAmount);
    // The reward is paid even when the player has already left; the effect only on screen.
    if (Owner()->ActiveInHierarchy())
        Show(rewardAnimation, true);
}

void GameOver::HighScoreConfetti() {
    if (Owner()->ActiveInHierarchy())
        Show(highScoreParticle, true);
}

void GameOver::OnEnabled() {
    ScreenLinks::EnableCurrencyBalanceButton();
}

// Both effects are hidden along with the screen, so they do not show at the next opening until
// their own delayed calls switch them on.
void GameOver::OnDisabled() {
    Show(highScoreParticle, false);
    Show(rewardAnimation, false);
    ScreenLinks::DisableCurrencyBalanceButton();
}

void GameOver::OnHomeButtonPressed() {
    if (!InputManager::Instance()->canInput(0.25f, true))
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    ShowInterstitialOnLeaving();
    ScreenLinks::OpenHomeScreenFromGameOver();
}

void GameOver::OnContinueButtonPressed() {
    if (!InputManager::Instance()->canInput(0.25f, true))
        return;
    InputManager::Instance()->DisableTouchForDelay(kContinueTouchBlock);
    UIFeedback::Instance()->PlayButtonPressEffect();
}

void GameOver::OnReplayButtonPressed() {
    if (!InputManager::Instance()->canInput(0.25f, true))
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    // The day's challenge is played once; its summary offers no replay.
    if (GamePlayUI::Instance()->currentGameMode == GameMode::Daily)
        return;
    if (GamePlayUI::Instance()->currentGameMode == GameMode::Advance) {
        // A new Advance game is paid like a tool use, through the tool dialog.
        Engine::Ref<GameOver> self = this;
        if (ToolUseQueryScript::Open(ToolReason::ADVANCE_MODE_RESTART, [self] {
                if (GameOver* screen = self.Get())
                    screen->StartRoutine(screen->RestartGame());
            }) == nullptr)
            Engine::Log::Warning("No tool dialog to pay for a new Advance game; replay refused");
        return;
    }
    StartRoutine(RestartGame());
}

void GameOver::OnShareButtonPressed() {
    if (!InputManager::Instance()->canInput(0.25f, true))
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    const GamePlay* board = GamePlayUI::Instance()->gamePlay.Get();
    if (challengeDay == 0 || board == nullptr)
        return;
    const bool taken = Engine::GetDevice().ShareText(
        DailyChallengeGame::ShareText(challengeDay, challengeScore, *board));
    if (FlowingTipsScript* toast = FlowingTipsScript::Instance())
        toast->showTips(LocalizationManager::Instance()->GetTextWithTag(
            taken ? "txtDailyShared" : "txtDailyShareFailed"));
}

Engine::Routine GameOver::RestartGame() {
    ShowInterstitialOnLeaving();
    // The next game starts once the advert is off the screen, so no countdown runs under it.
    while (ScreenLinks::AdvertShowing())
        co_await Engine::NextFrame();
    GamePlayUI* ui = GamePlayUI::Instance();
    ui->ResetGame();
    co_await Engine::WaitSeconds(kReplayDelay);
    ui = GamePlayUI::Instance();
    ui->StartGamePlay(ui->currentGameMode);
    ScreenLinks::Deactivate(Owner());
}

nlohmann::ordered_json GameOver::DumpGameOverId() {
    return Engine::Preferences().GetInt(PreferenceKeys::kGameOverId, 0);
}

}  // namespace Tessera
