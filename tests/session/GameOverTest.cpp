#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "profile/ProfileManager.h"
#include "session/RescueGameFixture.h"
#include "shell/InputManager.h"
#include "types/PreferenceKeys.h"
#include "ui/UIController.h"

namespace Tessera::Testing {
namespace {

class GameOverTest : public RescueGameFixture {
protected:
    // The data goes in before the activation, so the screen never becomes active with the result
    // of an earlier fill. This overload takes a result, not board rows: EndGame belongs to the
    // base class, so its own Fill call does not come here.
    void Fill(GameOverReason reason, int score, int lines, GameMode mode = GameMode::Classic) {
        gameOver->SetGameData(reason, score, lines, mode);
        gameOver->Owner()->SetActive(true);
    }
    bool Confetti() { return gameOver->highScoreParticle->ActiveSelf(); }
};

// Each finished game adds its lines to the mode's statistics and keeps the larger best clear
// and streak, from zero for a profile that has none; the summary shows the game's own lines
// only when the settings ask for them.
TEST_F(GameOverTest, AGamesPlayLinesAreRecordedPerModeAndShownWhenAsked) {
    ProfileManager* profile = ProfileManager::Instance();
    EXPECT_EQ(profile->GetModeStats(GameMode::Blast).linesCleared, 0);
    h.Advance(0.5);  // the language tables resolve
    struct Game {
        int lines, bestClear, longestStreak;
        bool show;
    };
    const Game games[] = {{12, 3, 5, true}, {4, 2, 7, false}};
    for (const Game& g : games) {
        gameOver->SetGamePlayLines(g.bestClear, g.longestStreak, g.show);
        Fill(GameOverReason::GRID_FILLED, 100, g.lines, GameMode::Blast);
        EXPECT_EQ(gameOver->txtLinesCleared->Owner()->ActiveSelf(), g.show);
        EXPECT_NE(gameOver->txtLongestStreak->GetText().find(std::to_string(g.longestStreak)),
                  std::string::npos);
    }
    const ProfileManager::ModeStats blast = profile->GetModeStats(GameMode::Blast);
    EXPECT_EQ(blast.linesCleared, 16);
    EXPECT_EQ(blast.bestClear, 3);
    EXPECT_EQ(blast.longestStreak, 7);
    EXPECT_EQ(profile->GetModeStats(GameMode::Classic).linesCleared, 0);
}

TEST_F(GameOverTest, BestAndTotalScores) {
    struct Case {
        int storedBest, storedTotal, score;
        int best, total;
        const char* bestText;
        bool confetti;
    };
    // First row: 1,500 beats the stored 1,200, so the best rises, the total becomes 5,000 + 1,500
    // = 6,500 and confetti is due. In the third row 900 leaves the best at 1,500 but still adds to
    // the total. In the last row a plain sum would pass INT_MAX by 15.
    const Case cases[] = {
        {1200, 5000, 1500, 1500, 6500, "1,500", true},
        {1500, 5000, 1500, 1500, 6500, "1,500", false},  // equal is not a new best
        {1500, 5000, 900, 1500, 5900, "1,500", false},
        {0, INT_MAX - 10, 25, 25, INT_MAX, "25", true},  // the total stops at its maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ProfileManager* profile = ProfileManager::Instance();
        profile->SetBestScore(c.storedBest, GameMode::Blast);
        profile->SetTotalScore(c.storedTotal, GameMode::Blast);
        // The case before left the screen active; it has to be off for the activation in Fill to
        // be a real change.
        gameOver->Owner()->SetActive(false);
        Fill(GameOverReason::BOMB_BLAST, c.score, 0, GameMode::Blast);
        EXPECT_EQ(profile->GetBestScore(GameMode::Blast), c.best);
        EXPECT_EQ(profile->GetTotalScore(GameMode::Blast), c.total);
        EXPECT_EQ(gameOver->txtBestScore->GetText(), c.bestText);
        // Stops 0.1 s short of the delay; the next step of 0.2 s lands 0.1 s past it. A confetti
        // case must therefore be off here and on there.
        h.Advance(GameOver::kConfettiDelay - 0.1);
        EXPECT_FALSE(Confetti());
        h.Advance(0.2);
        EXPECT_EQ(Confetti(), c.confetti);
    }
    // The cases stored and played in Blast only, so a best score here would mean that the modes
    // share one record.
    EXPECT_EQ(ProfileManager::Instance()->GetBestScore(GameMode::Classic), 0);
}

TEST_F(GameOverTest, RewardIsShownAtOnceAndPaidASecondLater) {
    struct Case {
        bool rewardOnGameOver, giveFixedReward;
        int fixedRewardAmount;
        float rewardPerLine;
        int lines;
        bool panel;
        const char* shown;
        int paid;
    };
    // A fixed reward replaces the one per line: the third row pays 25, not 17. In the last row the
    // reward is switched off altogether, so the panel stays hidden, and the null text means that
    // the label is not checked.
    const Case cases[] = {
        {true, false, 0, 1.0f, 17, true, "17", 17},
        {true, false, 0, 0.3f, 17, true, "5", 5},  // 5.1 truncated
        {true, true, 25, 1.0f, 17, true, "25", 25},
        {true, true, 0, 1.0f, 17, true, "0", 0},  // shows 0, pays nothing
        {true, false, 0, 1.0f, 0, true, "0", 0},
        {false, true, 25, 1.0f, 17, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedRewardAmount + 100 * c.lines);
        settings->rewardOnGameOver = c.rewardOnGameOver;
        settings->giveFixedReward = c.giveFixedReward;
        settings->fixedRewardAmount = c.fixedRewardAmount;
        settings->rewardPerLineCompleted = c.rewardPerLine;
        // Gems paid by earlier cases stay in the balance, so each case compares with its own
        // starting point.
        const int before = Gems();
        int raised = 0;
        CurrencyManager::OnCurrencyUpdated.Attach([&](int) { ++raised; }, this);
        gameOver->Owner()->SetActive(false);
        Fill(GameOverReason::GRID_FILLED, 10, c.lines);
        EXPECT_EQ(gameOver->rewardPanel->ActiveSelf(), c.panel);
        if (c.shown != nullptr) {
            EXPECT_EQ(gameOver->txtReward->GetText(), c.shown);
        }
        // Owed from the fill on, so a run that ends before the flight pays it next time.
        EXPECT_EQ(CurrencyManager::Instance()->GetOwedGems(), c.paid);
        h.Advance(GameOver::kRewardDelay - 0.1);
        EXPECT_EQ(Gems(), before);
        h.Advance(0.2);
        EXPECT_EQ(Gems(), before + c.paid);
        EXPECT_EQ(CurrencyManager::Instance()->GetOwedGems(), 0);
        // The whole reward arrives as one update, not one per gem, and a reward of 0 raises no
        // update at all.
        EXPECT_EQ(raised, c.paid > 0 ? 1 : 0);
        EXPECT_EQ(gameOver->rewardAnimation->ActiveSelf(), c.paid > 0);
        // The handler refers to this pass's local counter, so it has to go before the pass ends;
        // otherwise the next payment would write to a dead variable.
        CurrencyManager::OnCurrencyUpdated.DetachOwner(this);
    }
}

TEST_F(GameOverTest, EveryFilledScreenCountsOneFinishedGame) {
    Engine::Preferences().SetInt(PreferenceKeys::kGameOverId, 4);
    Fill(GameOverReason::TIME_OVER, 0, 0, GameMode::Timed);
    EXPECT_EQ(gameOver->gameOverId, 5);
    EXPECT_EQ(GameOver::DumpGameOverId(), 5);
    Fill(GameOverReason::TIME_OVER, 0, 0, GameMode::Timed);
    EXPECT_EQ(Engine::Preferences().GetInt(PreferenceKeys::kGameOverId), 6);
}

TEST_F(GameOverTest, TitleScoreAndTheEndOfARealGame) {
    settings->blockScore = 20;  // the last drop, a dot, adds 20
    settings->giveFixedReward = false;
    settings->rewardPerLineCompleted = 1.0f;
    Start();
    h.Advance(0.2);  // the language is adopted
    ui->scoreManager->Score = 12345;
    // The closing drop completes no row or column, so the count stays at 3, and at 1 gem per line
    // the reward reads 3.
    ui->totalLinesCompleted = 3;
    EndGame();
    // Closing the rescue offer declines it, which is what lets the game-over screen appear.
    rescue->OnCloseButtonPressed();
    ASSERT_TRUE(GameOverShown());
    EXPECT_EQ(gameOver->txtGameOveTitle->GetText(), "No space left!");
    // 12,345 plus the 20 for the dot. The total below is the same because no earlier score was
    // stored.
    EXPECT_EQ(gameOver->txtScore->GetText(), "12,365");
    EXPECT_EQ(gameOver->txtTotalScore->GetText(), "12,365");
    EXPECT_EQ(gameOver->txtReward->GetText(), "3");
}

TEST_F(GameOverTest, ReplayStartsANewGameOfTheSameMode) {
    Start(GameMode::Blast);
    // A score that is not zero, so that the zero after the replay shows a reset.
    ui->scoreManager->Score = 700;
    ui->currentGameOverReason = GameOverReason::BOMB_BLAST;
    ui->OnGameOver();
    ASSERT_TRUE(GameOverShown());
    h.Advance(0.3);
    gameOver->OnReplayButtonPressed();
    h.Advance(0.2);
    EXPECT_FALSE(GameOverShown());
    EXPECT_EQ(ui->currentGameMode, GameMode::Blast);
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_FALSE(ui->IsEnding());
    EXPECT_EQ(Board(), std::vector<std::string>(8, "........"));
}

TEST_F(GameOverTest, AReplayKeepsNothingOfTheGameBefore) {
    // Twice the drops between bombs must fit on the board's diagonal.
    settings->addBombAfterMoves = std::min(settings->addBombAfterMoves, 4);
    const int every = settings->addBombAfterMoves;
    ASSERT_GE(every, 2);
    auto bombs = [&] {
        int n = 0;
        for (const std::string& row : Board())
            n += static_cast<int>(std::count(row.begin(), row.end(), 'B'));
        return n;
    };
    // Dots on the diagonal: no line is completed, so the drops alone count.
    int placed = 0;
    auto dropDots = [&](int count) {
        for (int k = 0; k < count; ++k, ++placed) {
            Deal(0, "Dot");
            ASSERT_TRUE(GameDriver::Drop(0, placed, placed));
            h.Advance(0.5);
        }
    };
    Start(GameMode::Blast);
    dropDots(every - 1);
    ui->onRotaionSuccessful();
    ui->onChangeShapeSuccessful();
    ui->rescueDone = true;
    ui->OnGameOver();
    h.Advance(0.3);
    gameOver->OnReplayButtonPressed();
    h.Advance(1.2);
    ASSERT_FALSE(GameOverShown());

    EXPECT_EQ(tray->totalShapesPlaced, 0);
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_EQ(ui->totalLinesCompleted, 0);
    EXPECT_FALSE(ui->rescueDone);
    EXPECT_FALSE(ui->AllowRotaionInGame());
    EXPECT_EQ(ui->rotaionShapeRemainTime(), GamePlayUI::TOOL_TIMES);
    EXPECT_EQ(ui->chageShapeRemainTime(), GamePlayUI::TOOL_TIMES);
    // The new game's first bomb comes with its own every-th drop, not with its first.
    placed = 0;
    dropDots(every - 1);
    EXPECT_EQ(bombs(), 0);
    dropDots(1);
    EXPECT_EQ(bombs(), 1);
}

TEST_F(GameOverTest, AdvanceReplayIsRefusedWithoutTheToolDialog) {
    Start(GameMode::Advance);
    ui->scoreManager->Score = 700;
    ui->OnGameOver();
    h.Advance(0.3);
    // Has to exist before the button press, since the warning is logged during the press.
    Engine::LogCapture log;
    gameOver->OnReplayButtonPressed();
    h.Advance(0.5);
    EXPECT_TRUE(GameOverShown());
    EXPECT_EQ(ui->scoreManager->Score, 700);
    EXPECT_TRUE(log.Contains("replay refused", Engine::LogLevel::Warning));
}

TEST_F(GameOverTest, TheFifthFinishedGameHoldsTouchesUntilTheReviewCheck) {
    // The settings ask for a review after some finished games (the 5th, 20th and 50th as
    // shipped): the game that makes one of them is held, the one after it is not.
    const std::vector<int>& moments = ProfileManager::Instance()->GameOverReviewSessions();
    ASSERT_GE(moments.size(), 2u);
    ASSERT_LT(moments[0] + 1, moments[1]);
    struct Case {
        int stored;
        bool moment;
    };
    for (const Case& c :
         {Case{moments[0] - 1, true}, Case{moments[0], false}, Case{moments[1] - 1, true}}) {
        SCOPED_TRACE(c.stored);
        UIController* controller = UIController::Instance();
        controller->ClearPopupQueue();
        Engine::Preferences().SetInt(PreferenceKeys::kGameOverId, c.stored);
        gameOver->Owner()->SetActive(false);
        Fill(GameOverReason::GRID_FILLED, 10, 0);
        EXPECT_EQ(InputManager::IsTouchAvailable(), !c.moment);
        h.Advance(GameOver::kReviewDelay - 0.1);
        EXPECT_EQ(InputManager::IsTouchAvailable(), !c.moment);
        EXPECT_TRUE(controller->PopupQueue().empty());
        h.Advance(0.2);
        EXPECT_TRUE(InputManager::IsTouchAvailable());
        EXPECT_EQ(controller->PopupQueue(), c.moment ? std::vector<std::string>{"ReviewAppScreen"}
                                                     : std::vector<std::string>{});
    }
}

TEST_F(GameOverTest, HomeLeavesTheGameAndContinueOnlyHoldsTouches) {
    Start();
    ui->scoreManager->Score = 300;
    ui->OnGameOver();
    h.Advance(0.3);
    gameOver->OnContinueButtonPressed();
    h.Advance(GameOver::kContinueTouchBlock - 0.1);
    EXPECT_FALSE(InputManager::IsTouchAvailable());
    EXPECT_TRUE(GameOverShown());
    h.Advance(0.2);
    EXPECT_TRUE(InputManager::IsTouchAvailable());

    gameOver->OnHomeButtonPressed();
    h.Advance(0.5);
    EXPECT_FALSE(GameOverShown());
    EXPECT_EQ(ui->scoreManager->Score, 0);
    // Going home clears the running score, but the 300 had already been saved as the best.
    EXPECT_EQ(ProfileManager::Instance()->GetBestScore(GameMode::Classic), 300);
}

// An advert adapter that records the interstitials asked of it.
struct InterstitialRecorder : AdHelper {
    // Not owned: the vector belongs to the test and must outlive the adapter.
    std::vector<std::string>* calls;
    bool available = true;
    InterstitialRecorder(std::vector<std::string>* c, bool a) : calls(c), available(a) {}
    void InitializeAdNetwork() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return available; }
    void ShowInterstitial() override { calls->push_back("ShowInterstitial"); }
    bool IsRewardedAvailable() override { return false; }
    void ShowRewarded() override {}
};

TEST_F(GameOverTest, AnInterstitialIsAskedOfTheFacadeHalfASecondAfterTheFill) {
    struct Case {
        bool adsEnabled, showInterstitialOnGameOver, available;
        int shown;
    };
    const Case cases[] = {
        {true, true, true, 1},
        {true, false, true, 0},
        {true, true, false, 0},
        {false, true, true, 0},  // as shipped: adverts off, nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.adsEnabled << c.showInterstitialOnGameOver << c.available);
        std::vector<std::string> calls;
        AdManager* ads = AdManager::Instance();
        AdSettings adSettings = Engine::Assets::LoadRecord<AdSettings>("AdSettings");
        adSettings.adsEnabled = c.adsEnabled;
        adSettings.showInterstitialOnGameOver = c.showInterstitialOnGameOver;
        adSettings.delayBetweenIngerstitials = 0;
        // Over the summary after every game, as first designed.
        const AdSettings design;
        adSettings.interstitialOnLeavingSummary = design.interstitialOnLeavingSummary;
        adSettings.interstitialFirstGame = design.interstitialFirstGame;
        adSettings.interstitialEveryGames = design.interstitialEveryGames;
        ads->adSettings = adSettings;
        ads->adBehaviour = std::make_unique<InterstitialRecorder>(&calls, c.available);
        ads->hasInitialised = true;
        gameOver->Owner()->SetActive(false);
        Fill(GameOverReason::GRID_FILLED, 10, 0);
        h.Advance(GameOver::kInterstitialDelay - 0.1);
        EXPECT_TRUE(calls.empty());
        h.Advance(0.2);
        EXPECT_EQ(static_cast<int>(calls.size()), c.shown);
        ads->adBehaviour.reset();
    }
}

// As shipped, the summary always shows alone; the interstitial of a game that earns one plays as
// the player leaves it (here by Replay), and only from the settings' first game, every so many.
TEST_F(GameOverTest, AsShippedTheInterstitialComesOnLeavingTheSummaryOfPacedGames) {
    AdManager* ads = AdManager::Instance();
    AdSettings adSettings = Engine::Assets::LoadRecord<AdSettings>("AdSettings");
    ASSERT_TRUE(adSettings.interstitialOnLeavingSummary);
    ASSERT_GT(adSettings.interstitialFirstGame, 1);
    ASSERT_GT(adSettings.interstitialEveryGames, 1);
    adSettings.adsEnabled = true;
    adSettings.delayBetweenIngerstitials = 0;
    ads->adSettings = adSettings;
    std::vector<std::string> calls;
    ads->adBehaviour = std::make_unique<InterstitialRecorder>(&calls, true);
    ads->hasInitialised = true;
    const int games = adSettings.interstitialFirstGame + 2 * adSettings.interstitialEveryGames;
    Start();
    for (int game = 1; game <= games; ++game) {
        SCOPED_TRACE(game);
        const bool due =
            game >= adSettings.interstitialFirstGame &&
            (game - adSettings.interstitialFirstGame) % adSettings.interstitialEveryGames == 0;
        calls.clear();
        ui->OnGameOver();
        h.Advance(GameOver::kInterstitialDelay + 0.5);
        ASSERT_TRUE(GameOverShown());
        EXPECT_TRUE(calls.empty()) << "never over the summary";
        h.Advance(GameOver::kReviewDelay);
        gameOver->OnReplayButtonPressed();
        EXPECT_EQ(static_cast<int>(calls.size()), due ? 1 : 0);
        h.Advance(0.5);
        ASSERT_FALSE(GameOverShown());
    }
    ads->adBehaviour.reset();
}

}  // namespace
}  // namespace Tessera::Testing
