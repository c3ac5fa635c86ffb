#include <gtest/gtest.h>

#include <string>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "platform/RecordingDevice.h"
#include "profile/DailyChallenge.h"
#include "session/ScoreManager.h"
#include "session/WholeSceneFixture.h"
#include "support/DesignFlow.h"
#include "ui/DailyChallengeScreen.h"
#include "ui/HomeScreen.h"
#include "ui/StatisticsScreen.h"

namespace Tessera::Testing {
namespace {

const std::string kHome = "Canvas/SafeArea/HomeScreen/";
const std::string kCalendar = "Canvas/SafeArea/DailyChallengeScreen/Panel/";
const std::string kStats = "Canvas/SafeArea/StatisticsScreen/Panel/";

class DailyAndStatisticsScreensTest : public WholeSceneFixture {
protected:
    static Engine::RecordingDevice& Device() {
        return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    }
    void Press(const std::string& path) {
        Engine::SceneObject* o = h.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path;
        o->GetComponent<Engine::Button>()->Click();
        h.Advance(0.6);
    }
    bool Active(const std::string& path) {
        Engine::SceneObject* o = h.Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Ends the game in progress by a full board, declining the rescue.
    void EndTheGame() {
        DropTheLastFittingPiece();
        h.Advance(0.7 + GamePlayUI::kGameOverMessageSeconds + 0.5);
        if (Shown(c->rescueGameScreen)) {
            ui->OnRescueCancelled();
            h.Advance(0.5);
        }
        ASSERT_TRUE(Shown(c->gameOverScreen));
    }
    void BackHome() {
        c->OpenHomeScreenFromGameOver();
        h.Advance(1.0);
    }
    DailyChallengeScreen& Calendar() {
        return *c->dailyChallengeScreen->GetComponent<DailyChallengeScreen>();
    }
    // The calendar cell of today.
    const DailyChallengeScreen::DayCell& TodaysCell() {
        const int today = DailyChallenge::Today();
        const int index = DailyChallenge::WeekdayOf(today - DailyChallenge::DayOfMonth(today) + 1) +
                          DailyChallenge::DayOfMonth(today) - 1;
        return Calendar().cells[static_cast<std::size_t>(index)];
    }
};

TEST_F(DailyAndStatisticsScreensTest, TodaysChallengeIsPlayedFromHomeAndShowsOnTheCalendar) {
    Device().SetNow(Engine::LocalDateTime::FromCivil(2027, 1, 20, 18));
    Open();
    Press(kHome + "DailyChallenge");
    ASSERT_TRUE(Shown(c->dailyChallengeScreen));
    EXPECT_FALSE(Active(kCalendar + "Status"));
    Press(kCalendar + "Play");
    EXPECT_FALSE(Shown(c->dailyChallengeScreen));
    ASSERT_TRUE(Shown(c->gameScreen));
    EXPECT_EQ(ui->currentGameMode, GameMode::Daily);
    EndTheGame();
    const int score = ui->scoreManager->Score;
    BackHome();

    Press(kHome + "DailyChallenge");
    EXPECT_EQ(TodaysCell().score->GetText(), Engine::FormatN0(score));
    EXPECT_TRUE(TodaysCell().played->ActiveInHierarchy());
    EXPECT_TRUE(TodaysCell().today->ActiveInHierarchy());
    EXPECT_FALSE(Active(kCalendar + "Play"));
    EXPECT_EQ(Text(kCalendar + "Status"),
              LocalizationManager::Instance()->GetTextWithTag("txtDailyDone"));
    EXPECT_EQ(Text(kCalendar + "Streak"),
              LocalizationExtentions::FormatLocalized(
                  LocalizationManager::Instance()->GetTextWithTag("txtDailyStreak"), "1", ""));

    // The clock set back a day: the calendar offers nothing, and the play button would refuse.
    Device().SetNow(Engine::LocalDateTime::FromCivil(2027, 1, 19, 18));
    Calendar().Refresh();
    EXPECT_FALSE(Active(kCalendar + "Play"));
    EXPECT_EQ(Text(kCalendar + "Status"),
              LocalizationManager::Instance()->GetTextWithTag("txtDailyClockBack"));
    Calendar().OnPlayButtonPressed();
    h.Advance(1.0);
    EXPECT_FALSE(Shown(c->gameScreen));
}

TEST_F(DailyAndStatisticsScreensTest, AStoredChallengeContinuesWithoutTheRestartButton) {
    Device().SetNow(Engine::LocalDateTime::FromCivil(2027, 2, 1, 9));
    Open();
    Press(kHome + "DailyChallenge");
    Press(kCalendar + "Play");
    const std::string pause = "Canvas/SafeArea/PauseGame/Panel/";
    const auto y = [&](const char* button) {
        return h.Find(pause + button)->Rect()->AnchoredPosition().y;
    };
    const float homeY = y("Home");
    Press("Canvas/SafeArea/GamePlay/PauseButton");
    EXPECT_FALSE(Active(pause + "Restart"));
    EXPECT_EQ(y("Home"), y("Restart")) << "home takes the restart's place";
    Press(pause + "Home");
    h.Advance(1.0);
    Press(kHome + "DailyChallenge");
    EXPECT_EQ(Text(kCalendar + "Play/Label"),
              LocalizationManager::Instance()->GetTextWithTag("txtDailyContinue"));

    // A Classic game's pause has both again, each in its place.
    c->ProcessBackButton(c->Peek());
    h.Advance(0.6);
    Play(GameMode::Classic);
    Press("Canvas/SafeArea/GamePlay/PauseButton");
    EXPECT_TRUE(Active(pause + "Restart"));
    EXPECT_EQ(y("Home"), homeY);
}

TEST_F(DailyAndStatisticsScreensTest, StatisticsOfAnOldProfileReadZeroThenCountTheGames) {
    // A profile from before the statistics: scores, no statistics keys.
    Engine::Preferences().SetInt("bestScore_Classic", 900);
    Engine::Preferences().SetInt("totalScore_Classic", 5000);
    Open();
    Press(kHome + "OptionPanel/StatisticsButton");
    ASSERT_TRUE(Shown(c->statisticsScreen));
    EXPECT_EQ(Text(kStats + "Games/Value"), "0");
    EXPECT_EQ(Text(kStats + "Mean/Value"), "0");
    EXPECT_EQ(Text(kStats + "Best/Value"), Engine::FormatN0(900));
    EXPECT_EQ(Text(kStats + "Lines/Value"), "0");
    c->ProcessBackButton(c->Peek());
    h.Advance(0.6);
    ASSERT_FALSE(Shown(c->statisticsScreen));

    // Two Classic games: the mean is of the games counted, not of the old total.
    int sum = 0;
    for (int game = 0; game < 2; ++game) {
        Play(GameMode::Classic);
        EndTheGame();
        sum += ui->scoreManager->Score;
        BackHome();
    }
    const ProfileManager::ModeStats stats =
        ProfileManager::Instance()->GetModeStats(GameMode::Classic);
    ASSERT_EQ(stats.gamesPlayed, 2);
    Press(kHome + "OptionPanel/StatisticsButton");
    EXPECT_EQ(Text(kStats + "Games/Value"), "2");
    EXPECT_EQ(Text(kStats + "Mean/Value"), Engine::FormatN0(sum / 2));
    EXPECT_EQ(Text(kStats + "Lines/Value"), Engine::FormatN0(stats.linesCleared));
    EXPECT_EQ(Text(kStats + "BestClear/Value"), Engine::FormatN0(stats.bestClear));
    // Another mode's tab shows its own figures.
    Press(kStats + "Mode1");
    EXPECT_EQ(Text(kStats + "Games/Value"), "0");
}

TEST(DailyAndStatisticsAsDesigned, HomeOffersNeitherWithTheSettingsOff) {
    Engine::Harness h;
    Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    SeedReturningPlayer(Engine::Preferences(), Engine::GetDevice().Now());
    UseDesignFlow();
    BuildScene(h.GetScene());
    h.Advance(0.5);
    EXPECT_FALSE(h.Find(kHome + "DailyChallenge")->ActiveInHierarchy());
    EXPECT_EQ(h.Find(kHome + "OptionPanel/StatisticsButton"), nullptr);
    EXPECT_FALSE(h.Find("Canvas/SafeArea/LeaderboardScreen/Panel/Mode4")->ActiveSelf());
}

}  // namespace
}  // namespace Tessera::Testing
