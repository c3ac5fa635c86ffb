#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/GameFixture.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "session/TimeModeProgresssBar.h"
#include "theme/ThemeManager.h"

namespace Tessera::Testing {
namespace {

// A countdown of the tests' own, whatever the shipped one: 60 s, 10 s more per line.
class TimeModeProgresssBarTest : public GameFixture {
protected:
    TimeModeProgresssBarTest() {
        settings->initialTime = 60;
        settings->addSecondsOnLineBreak = 10;
    }
    TimeModeProgresssBar& Timer() { return *ui->TimeBar(); }
    float BarFill() { return Timer().imgTimerBar->FillAmount(); }
    /// Starts a Timed game without letting time pass.
    void StartTimed() { ui->StartGamePlay(GameMode::Timed); }
};

TEST_F(TimeModeProgresssBarTest, CountsDownOnceASecondWithTheBarGlidingBehind) {
    StartTimed();
    ASSERT_TRUE(ui->timeModeProgresssBar->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Timer().remainingTime, 60.0f);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
    EXPECT_TRUE(Timer().IsRunning());
    h.Advance(0.98);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 60.0f);
    h.Advance(0.04);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 59.0f);
    EXPECT_EQ(ui->GetRemainingTimer(), 59);
    h.Advance(0.5);  // half-way through the glide to 59/60
    EXPECT_LT(BarFill(), 1.0f);
    EXPECT_GT(BarFill(), 59.0f / 60.0f);
    h.Advance(0.45);
    EXPECT_NEAR(BarFill(), 59.0f / 60.0f, 0.001f);
    Timer().StartTimer();  // a second start changes nothing
    h.Advance(1.0);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 58.0f);

    // Another mode hides the bar and stops the countdown.
    ui->ResetGame();
    Start(GameMode::Classic);
    EXPECT_FALSE(ui->timeModeProgresssBar->ActiveSelf());
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_EQ(ui->GetRemainingTimer(), 0);
}

TEST_F(TimeModeProgresssBarTest, LineClearsAddTimeUpToTheInitialLength) {
    StartTimed();
    h.Advance(10.5);
    ASSERT_FLOAT_EQ(Timer().remainingTime, 50.0f);
    ASSERT_NE(Deal(0, "Dot"), nullptr);  // dealing lets one more second pass
    ASSERT_NE(Deal(1, "Dot"), nullptr);
    ASSERT_FLOAT_EQ(Timer().remainingTime, 48.0f);
    ASSERT_TRUE(GameDriver::Drop(1, 7, 7));  // no line: nothing added
    EXPECT_FLOAT_EQ(Timer().remainingTime, 48.0f);
    Fill({".#######", "#", "#", "#", "#", "#", "#", "#"});
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));  // a row and a column: 20 s, capped at 60
    EXPECT_EQ(ui->totalLinesCompleted, 2);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 60.0f);
    Timer().AddTime(-100.0f);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 0.0f);
}

TEST_F(TimeModeProgresssBarTest, PauseKeepsTheRemainingTime) {
    StartTimed();
    h.Advance(48.5);
    ASSERT_FLOAT_EQ(Timer().remainingTime, 12.0f);
    ui->PauseGame();
    EXPECT_FALSE(Timer().IsRunning());
    h.Advance(20.0);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 12.0f);
    ui->ResumeGame();
    h.Advance(0.98);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 12.0f);
    h.Advance(0.04);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 11.0f);
}

TEST_F(TimeModeProgresssBarTest, EndsTheGameAtZeroUnlessAnEndScreenShows) {
    // A continued game with nothing left ends at the first tick.
    ProgressData stored;
    stored.remainingTimer = 0;
    Engine::Preferences().SetString("gameProgress_Timed", GameProgressTracker::Serialize(stored));
    StartTimed();
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    h.Advance(0.98);
    EXPECT_FALSE(ui->IsEnding());
    h.Advance(0.04);
    EXPECT_TRUE(ui->IsEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::TIME_OVER);
    EXPECT_FALSE(Timer().IsRunning());

    // The rescue adds 15 s and the countdown goes on when the rescue screen lets go.
    h.Advance(2.0);
    ui->OnRescueSuccessful();
    EXPECT_FLOAT_EQ(Timer().remainingTime, 15.0f);
    ui->ResumeGame();
    h.Advance(1.02);
    EXPECT_FLOAT_EQ(Timer().remainingTime, 14.0f);

    // With the rescue or game-over screen up, zero ends nothing more.
    for (const char* screen : {"RescueGame", "GameOver"}) {
        ui->ResetGame();
        Engine::SceneObject* shown = h.GetScene().CreateObject(screen);
        StartTimed();
        Timer().SetTimer(1.0f);
        h.Advance(3.0);
        EXPECT_FLOAT_EQ(Timer().remainingTime, 0.0f) << screen;
        EXPECT_FALSE(Timer().IsRunning()) << screen;
        EXPECT_FALSE(ui->IsEnding()) << screen;
        shown->Destroy();
        h.Step();
    }
}

TEST_F(TimeModeProgresssBarTest, RemainingTimeIsSavedAndContinued) {
    StartTimed();
    h.Advance(7.5);
    ui->OnShapePlaced();
    h.Advance(1.1);  // the save runs at 8.6 s, with 52 s left
    const auto stored =
        nlohmann::ordered_json::parse(Engine::Preferences().GetString("gameProgress_Timed"));
    EXPECT_EQ(stored["remainingTimer"], 52);

    ui->ResetGame();
    h.Step();
    StartTimed();
    EXPECT_FLOAT_EQ(Timer().remainingTime, 52.0f);
    EXPECT_FLOAT_EQ(Timer().maxTimer, 60.0f);
    EXPECT_NEAR(BarFill(), 52.0f / 60.0f, 0.0001f);
    EXPECT_EQ(GameDriver::Dump()["remainingTime"], 52.0f);
}

}  // namespace
}  // namespace Tessera::Testing

namespace Tessera::Testing {
namespace {

class TimeModeSecondsTest : public GameFixture {};

// The bar shows the whole seconds left; in the last ten they take the theme's warning colour
// and pulse at each tick.
TEST_F(TimeModeSecondsTest, SecondsShowBesideTheBarAndWarnInTheLastTen) {
    ui->StartGamePlay(GameMode::Timed);
    TimeModeProgresssBar& timer = *ui->TimeBar();
    Engine::Text* seconds = timer.txtRemainingSeconds.Get();
    ASSERT_NE(seconds, nullptr);
    const ThemeManager& theme = *ThemeManager::Instance();
    EXPECT_EQ(seconds->GetText(), std::to_string(static_cast<int>(timer.maxTimer)));
    EXPECT_EQ(seconds->GetColor(), theme.GetThemeColorWithTag("TitleText"));
    timer.SetTimer(TimeModeProgresssBar::kLowTimeSeconds + 1);
    h.Advance(0.5);
    EXPECT_EQ(seconds->GetText(), "11");
    EXPECT_EQ(seconds->GetColor(), theme.GetThemeColorWithTag("TitleText"));
    h.Advance(0.55);  // the tick: 10 left
    EXPECT_EQ(seconds->GetText(), "10");
    EXPECT_EQ(seconds->GetColor(), theme.GetThemeColorWithTag("TimerWarning"));
    EXPECT_EQ(timer.imgTimerBar->GetColor(), theme.GetThemeColorWithTag("TimerWarning"));
    EXPECT_GT(seconds->Owner()->GetTransform().LocalScale().x, 1.0f);
    h.Advance(0.6);  // the pulse settles
    EXPECT_FLOAT_EQ(seconds->Owner()->GetTransform().LocalScale().x, 1.0f);
    // Time added by a clear ends the warning.
    timer.AddTime(20);
    EXPECT_EQ(seconds->GetText(), "30");
    EXPECT_EQ(seconds->GetColor(), theme.GetThemeColorWithTag("TitleText"));
}

}  // namespace
}  // namespace Tessera::Testing
