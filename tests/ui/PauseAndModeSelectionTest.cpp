#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "app/GameDriver.h"
#include "board/Block.h"
#include "board/Bomb.h"
#include "platform/Pointer.h"
#include "session/GemsOrVideo.h"
#include "session/ScoreManager.h"
#include "session/TimeModeProgresssBar.h"
#include "session/WholeSceneFixture.h"
#include "support/DesignFlow.h"
#include "types/PreferenceKeys.h"
#include "ui/CommonMessageScreen.h"
#include "ui/HomeScreen.h"
#include "ui/PauseGame.h"
#include "ui/SelectMode.h"
#include "ui/TipView.h"
#include "ui/UIText.h"

namespace Tessera::Testing {
namespace {

class PauseAndModeSelectionTest : public WholeSceneFixture {
protected:
    PauseGame& Pause() { return *c->pauseGameScreen->GetComponent<PauseGame>(); }
    // The press lasts for one stepped frame and is ended before the half second in which a closing
    // screen finishes, so one call stands for one press.
    void Back() {
        Engine::PointerInput::PressBack();
        h.Step();
        Engine::PointerInput::EndFrame();
        h.Advance(0.5);
    }
};

// One countdown value, and whether pressing pause at that moment opens the pause screen.
struct SecondsLeft {
    float left;
    bool opens;
};

class PauseInTimedGame : public PauseAndModeSelectionTest,
                         public ::testing::WithParamInterface<SecondsLeft> {};

TEST_P(PauseInTimedGame, IsRefusedBelowFiveWholeSecondsAndHoldsTheCountdown) {
    const SecondsLeft k = GetParam();
    Open();
    Engine::Preferences().SetInt("timeTip", 1);  // no tip holds the clock
    Play(GameMode::Timed);
    ui->TimeBar()->SetTimer(k.left);
    ui->OnPauseButtonPressed();
    h.Advance(0.3);
    EXPECT_EQ(Shown(c->pauseGameScreen), k.opens);
    EXPECT_EQ(c->Peek(), k.opens ? "PauseGame" : "GamePlay");
    if (!k.opens)
        return;
    // Paused: the countdown keeps its time until the back key closes the screen.
    h.Advance(2.0);
    EXPECT_FLOAT_EQ(ui->TimeBar()->remainingTime, k.left);
    Back();
    EXPECT_FALSE(Shown(c->pauseGameScreen));
    h.Advance(1.0);
    EXPECT_FLOAT_EQ(ui->TimeBar()->remainingTime, k.left - 1);
}

INSTANTIATE_TEST_SUITE_P(LastSeconds, PauseInTimedGame,
                         ::testing::Values(SecondsLeft{4.9f, false}, SecondsLeft{5.0f, true}),
                         [](const ::testing::TestParamInfo<SecondsLeft>& info) {
                             // The suffix depends on opens alone. A third case would repeat one of
                             // the two names, and GoogleTest needs them to be unique within the
                             // suite.
                             return info.param.opens ? "FiveSecondsLeft" : "UnderFiveSecondsLeft";
                         });

// While the end banner shows, the game is over whatever the player presses: neither the pause
// screen nor a paid tool opens over it, so nothing is paid for a game that is ending and no
// pause screen is left under the rescue offer and the next game.
TEST_F(PauseAndModeSelectionTest, DuringTheEndOfAGamePauseAndToolsOpenNothing) {
    Open(3 * Price());
    Play(GameMode::Classic);
    DropTheLastFittingPiece();
    h.Advance(0.7);
    ASSERT_TRUE(ui->IsEnding());

    const std::pair<const char*, std::function<void()>> presses[] = {
        {"pause", [&] { ui->OnPauseButtonPressed(); }},
        {"rotate", [&] { ui->onRotationButtonPressed(); }},
        {"change", [&] { ui->onChangeSingleShapeButtonPressed(); }},
    };
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        press();
        h.Advance(0.3);
        EXPECT_EQ(c->Peek(), "GamePlay");
    }
    h.Advance(GamePlayUI::kGameOverMessageSeconds);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay", "RescueGame"}));
    EXPECT_EQ(Gems(), 3 * Price());
}

// A pause opened between the last drop and its fit check holds the end: the banner and the
// rescue offer come once the pause screen has closed, with nothing left behind them.
TEST_F(PauseAndModeSelectionTest, APauseOpenedJustBeforeTheEndHoldsItUntilThePauseCloses) {
    Open();
    Play(GameMode::Classic);
    DropTheLastFittingPiece();
    h.Advance(0.3);
    ui->OnPauseButtonPressed();
    h.Advance(0.5 + GamePlayUI::kGameOverMessageSeconds + 1.0);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay", "PauseGame"}));
    Pause().OnResumeButtonPressed();
    h.Advance(UIController::kCloseSeconds + GamePlayUI::kGameOverMessageSeconds + 0.2);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay", "RescueGame"}));
}

TEST_F(PauseAndModeSelectionTest, RestartStartsAgainAtOnceExceptInAdvanceWhereItIsPaid) {
    Open(Price() + 5);
    UseDesignFlow();
    Play(GameMode::Classic);
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(1.2);
    ASSERT_GT(ui->scoreManager->Score, 0);
    ui->OnPauseButtonPressed();
    h.Advance(0.3);
    Pause().OnRestartButtonPressed();
    h.Advance(0.5);
    EXPECT_FALSE(Shown(c->pauseGameScreen));
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));

    c->OpenHomeScreenFromPauseGame();
    h.Advance(0.5);
    Play(GameMode::Advance);
    ui->OnPauseButtonPressed();
    h.Advance(0.3);
    Pause().OnRestartButtonPressed();
    h.Advance(0.3);
    ASSERT_TRUE(Shown(c->toolUseQuery));
    EXPECT_TRUE(Shown(c->pauseGameScreen));
    EXPECT_EQ(Dialog().toolVideoTag, "ADVANCE_MODE_RESTART");
    Dialog().OnContinueWithGemsButtonPressed();
    h.Advance(ToolUseQueryScript::kApplyDelay + 0.4);
    EXPECT_EQ(Gems(), 5);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_FALSE(Shown(c->pauseGameScreen));
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));
}

// As shipped, restart from the pause screen asks first: "No" keeps the game, "Yes" restarts it.
TEST_F(PauseAndModeSelectionTest, AsShippedRestartAsksFirst) {
    Open();
    Play(GameMode::Classic);
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(1.2);
    const int score = ui->scoreManager->Score;
    ASSERT_GT(score, 0);
    auto& message = *c->commonMessageScreen->GetComponent<CommonMessageScreen>();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        if (!Shown(c->pauseGameScreen))
            ui->OnPauseButtonPressed();
        h.Advance(0.3);
        Pause().OnRestartButtonPressed();
        h.Advance(0.3);
        ASSERT_EQ(c->Peek(), "CommonMessageScreen");
        EXPECT_EQ(message.txtDescription->GetText(), UIText::Get("txtRestartConfirm"));
        EXPECT_EQ(ui->scoreManager->Score, score) << "nothing is thrown away before the answer";
        if (yes)
            message.OnNegativeButtonPressed();
        else
            message.OnPositiveButtonPressed();
        h.Advance(0.5);
        EXPECT_EQ(ui->scoreManager->Score, yes ? 0 : score);
        EXPECT_EQ(c->Peek(), yes ? "GamePlay" : "PauseGame");
    }
}

// As shipped, "Play" starts a game at once: the stored game of the last mode played first, then
// any stored game, then the last mode played, then Classic.
TEST_F(PauseAndModeSelectionTest, AsShippedPlayStartsAtOnce) {
    struct Case {
        const char* stored;  // a mode with a stored game, or none
        int last;            // the last mode played, or 0 for none
        GameMode starts;
    };
    const Case cases[] = {
        {nullptr, 0, GameMode::Classic},
        {nullptr, static_cast<int>(GameMode::Blast), GameMode::Blast},
        {"Timed", static_cast<int>(GameMode::Blast), GameMode::Timed},
    };
    Open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.last);
        Engine::PreferenceStore& store = Engine::Preferences();
        for (const char* mode : {"Classic", "Timed", "Blast", "Advance"})
            store.DeleteKey(std::string("gameProgress_") + mode);
        store.DeleteKey(PreferenceKeys::kLastGameMode);
        if (k.last != 0)
            store.SetInt(PreferenceKeys::kLastGameMode, k.last);
        if (k.stored != nullptr)
            store.SetString(std::string("gameProgress_") + k.stored, "{}");
        EXPECT_EQ(HomeScreen::PlayButtonMode(), k.starts);
    }
    Engine::Preferences().DeleteKey("gameProgress_Timed");
    c->homeScreen->GetComponent<HomeScreen>()->OnPlayButtonPressed();
    h.Advance(0.5);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));
    EXPECT_EQ(ui->currentGameMode, GameMode::Blast);
}

namespace {
// An advert adapter with no advert ready, which a request may still ask for.
struct NoAdvertYet : Tessera::AdHelper {
    void InitializeAdNetwork() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedAvailable() override { return false; }
    void ShowRewarded() override {}
};
}  // namespace

// As shipped, each tool shows what a tap costs beside it: the paid-action price with a gem, or
// "Free" for rotation in Advance, and a video mark while a video can pay; as first designed,
// nothing.
TEST_F(PauseAndModeSelectionTest, ToolButtonsShowWhatATapCosts) {
    struct Case {
        GameMode mode;
        const char* tool;
        bool free;
    };
    const Case cases[] = {{GameMode::Classic, "RotateShapeButtonPrice", false},
                          {GameMode::Classic, "ChangeShapeButtonPrice", false},
                          {GameMode::Advance, "RotateShapeButtonPrice", true},
                          {GameMode::Advance, "ChangeShapeButtonPrice", false}};
    Open();
    AdManager* ads = AdManager::Instance();
    Tessera::AdSettings adSettings = Engine::Assets::LoadRecord<Tessera::AdSettings>("AdSettings");
    adSettings.adsEnabled = true;
    ads->adSettings = adSettings;
    ads->adBehaviour = std::make_unique<NoAdvertYet>();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(GameModeName(k.mode)) + " " + k.tool);
        Play(k.mode);
        const std::string tag = std::string("Canvas/SafeArea/GamePlay/") + k.tool;
        EXPECT_EQ(Text(tag + "/txtPrice"),
                  k.free ? UIText::Get("txtFree") : std::to_string(GemsOrVideo::Price()));
        EXPECT_EQ(h.GetScene().FindByPath(tag + "/Gem")->ActiveSelf(), !k.free);
        // A video mark on the button while a video can pay, and only then.
        const std::string button = tag.substr(0, tag.size() - std::string("Price").size());
        ASSERT_TRUE(ads->CanRequestRewarded());
        for (const bool videos : {true, false}) {
            ads->adSettings->rewardedAdsEnabled = videos;
            h.Advance(0.1);
            EXPECT_EQ(h.GetScene().FindByPath(button + "/VideoMark")->ActiveSelf(),
                      videos && !k.free)
                << videos;
        }
        ads->adSettings->rewardedAdsEnabled = true;
        c->OpenHomeScreenFromPauseGame();
        h.Advance(0.5);
    }
    UseDesignFlow();
    Play(GameMode::Classic);
    EXPECT_FALSE(h.GetScene()
                     .FindByPath("Canvas/SafeArea/GamePlay/RotateShapeButtonPrice/txtPrice")
                     ->ActiveSelf());
    EXPECT_FALSE(h.GetScene()
                     .FindByPath("Canvas/SafeArea/GamePlay/RotateShapeButton/VideoMark")
                     ->ActiveSelf());
}

TEST_F(PauseAndModeSelectionTest, HomeFromPauseKeepsTheStoredGameWhichTheModeButtonShows) {
    Open();
    UseDesignFlow();
    Play(GameMode::Classic);
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 3, 3));
    h.Advance(1.2);
    const int score = ui->scoreManager->Score;
    ui->OnPauseButtonPressed();
    h.Advance(0.3);
    Pause().OnHomeButtonPressed();
    h.Advance(0.5);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"HomeScreen"}));
    EXPECT_TRUE(Engine::Preferences().HasKey("gameProgress_Classic"));
    EXPECT_EQ(Text("Canvas/SafeArea/HomeScreen/ClassicMode/Progress"), std::to_string(score));
    EXPECT_FALSE(
        h.GetScene().FindByPath("Canvas/SafeArea/HomeScreen/TimeMode/Progress")->ActiveSelf());
}

TEST_F(PauseAndModeSelectionTest, TheModeSelectionStartsAdvanceDirectlyAndClosesWithTheHome) {
    Open(0);
    UseDesignFlow();
    c->homeScreen->GetComponent<HomeScreen>()->OnPlayButtonPressed();
    h.Advance(0.5);
    EXPECT_EQ(c->Peek(), "SelectMode");
    Back();
    EXPECT_EQ(c->Peek(), "HomeScreen");
    c->homeScreen->GetComponent<HomeScreen>()->OnPlayButtonPressed();
    h.Advance(0.5);
    c->selectModeScreen->GetComponent<SelectMode>()->OnModeButtonPressed(GameMode::Advance);
    h.Advance(0.5);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_FALSE(Shown(c->selectModeScreen));
    EXPECT_EQ(ui->currentGameMode, GameMode::Advance);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));
}

TEST_F(PauseAndModeSelectionTest, TheFirstBombShowsTheBombTipOnce) {
    // One move is enough to bring a bomb, so each of the two drops below adds one.
    settings->addBombAfterMoves = 1;
    Open();
    Play(GameMode::Blast);
    TipView& tip = *c->tipView->GetComponent<TipView>();
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(0.3);
    EXPECT_TRUE(Shown(c->tipView));
    EXPECT_EQ(tip.txtTip->GetText(),
              "Clear the bomb's row or column before its counter reaches zero!");
    EXPECT_EQ(Engine::Preferences().GetInt("bombTip"), 1);
    // Together with the 0.3 s above, the tip has been up for 4.8 s and must have hidden itself by
    // then.
    h.Advance(4.5);
    EXPECT_FALSE(Shown(c->tipView));
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 2));
    h.Advance(0.3);
    // Two bombs on the board show that the second one did arrive, so the missing tip is due to the
    // stored bombTip and not to a missing bomb.
    EXPECT_EQ(GamePlay::Instance()->GetAllBombInfo().size(), 2u);
    EXPECT_FALSE(Shown(c->tipView));
}

TEST_F(PauseAndModeSelectionTest, ATimedGameStartsWithTheTimeTipUntilItHasBeenSeen) {
    Open();
    Play(GameMode::Timed);
    EXPECT_TRUE(Shown(c->tipView));
    // The time tip is two texts in a row, and timeTip is stored when the second one appears, so
    // the wait has to outlast both.
    h.Advance(12.0);
    EXPECT_TRUE(Engine::Preferences().HasKey("timeTip"));
    EXPECT_FALSE(Shown(c->tipView));
    ui->OnPauseButtonPressed();
    h.Advance(0.3);
    Pause().OnRestartButtonPressed();
    h.Advance(0.5);
    EXPECT_FALSE(Shown(c->tipView));
}

// The first Timed game's two tips cover the top of the board. With the clock waiting for
// them they cost no seconds and the countdown starts once they have gone; as designed it
// runs under them.
TEST_F(PauseAndModeSelectionTest, TheTimedClockWaitsWhileItsTipsShow) {
    for (bool waits : {true, false}) {
        SCOPED_TRACE(waits ? "waiting" : "as designed");
        settings->moments.clockWaitsForTips = waits;
        if (c == nullptr)
            Open();
        Engine::Preferences().DeleteKey("timeTip");
        Engine::Preferences().DeleteKey("gameProgress_Timed");  // a fresh game each time
        Play(GameMode::Timed);
        const TimeModeProgresssBar& clock = *ui->TimeBar();
        const float full = static_cast<float>(settings->initialTime);
        ASSERT_TRUE(Shown(c->tipView));
        int ticksUnderTips = 0;
        for (int i = 0; i < 200 && Shown(c->tipView); ++i) {
            h.Advance(0.1);
            ticksUnderTips = static_cast<int>(full - clock.remainingTime);
        }
        ASSERT_FALSE(Shown(c->tipView));
        EXPECT_TRUE(Engine::Preferences().HasKey("timeTip"));
        if (waits) {
            EXPECT_EQ(ticksUnderTips, 0);
            h.Advance(2.05);
            EXPECT_FLOAT_EQ(clock.remainingTime, full - 2.0f);
        } else {
            EXPECT_GE(ticksUnderTips, 10);
        }
        ui->OnPauseButtonPressed();
        h.Advance(0.3);
        Pause().OnHomeButtonPressed();
        h.Advance(1.0);
    }
}

}  // namespace
}  // namespace Tessera::Testing

namespace Tessera::Testing {
namespace {

class LeavingTheAppTest : public WholeSceneFixture {};

// The app sent to the background (on a desktop: the window losing focus) during play opens
// the pause screen, which holds the countdown; on the home screen nothing opens.
TEST_F(LeavingTheAppTest, DuringPlayOpensThePauseScreenAndHoldsTheCountdown) {
    Open();
    // Sent while the home screen is showing, this is the case in which nothing may open.
    h.GetScene().SendAppPause(true);
    h.GetScene().SendAppPause(false);
    EXPECT_FALSE(Shown(c->pauseGameScreen));
    Play(GameMode::Timed);
    TimeModeProgresssBar* timer = ui->timeModeProgresssBar->GetComponent<TimeModeProgresssBar>();
    const float left = timer->remainingTime;
    h.GetScene().SendAppPause(true);
    // The app returns at once, so the checks also show that coming back does not close the pause
    // screen.
    h.GetScene().SendAppPause(false);
    EXPECT_TRUE(Shown(c->pauseGameScreen));
    EXPECT_EQ(c->Peek(), "PauseGame");
    h.Advance(3.0);
    // Compared exactly and not with a tolerance: not even one frame's time may have been taken
    // off.
    EXPECT_EQ(timer->remainingTime, left);
}

}  // namespace
}  // namespace Tessera::Testing
