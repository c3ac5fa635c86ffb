#include <gtest/gtest.h>

#include <string>

#include "localization/LocalizationManager.h"
#include "platform/Formats.h"
#include "platform/RecordingDevice.h"
#include "profile/DailyChallenge.h"
#include "session/DailyChallengeGame.h"
#include "session/RescueGameFixture.h"

namespace Tessera::Testing {
namespace {

class DailyChallengeGameTest : public RescueGameFixture {
protected:
    static Engine::RecordingDevice& Device() {
        return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    }
    static void SetDate(int year, int month, int day, int hour = 9) {
        Device().SetNow(Engine::LocalDateTime::FromCivil(year, month, day, hour));
    }

    // What a game deals: the tray as the dump shows it, then the bag the next pieces come from.
    std::string Dealt() {
        std::string out = GameDriver::Dump()["tray"].dump() + " |";
        for (const auto& e : tray->upcomingBlockShapes)
            out += " " + std::to_string(e.index) + (e.isAdvanceShape ? "a" : "");
        return out;
    }
    // A fresh game of the mode, as from home after the last one.
    std::string DealOf(GameMode mode) {
        ui->ResetGame();
        Start(mode);
        return Dealt();
    }
    void Finish() {
        EndGame();
        if (RescueShown())
            ui->OnRescueCancelled();
        ASSERT_TRUE(GameOverShown());
    }
};

TEST_F(DailyChallengeGameTest, TheDateDealsTheSamePiecesWhateverTheRunsSource) {
    SetDate(2027, 1, 2);
    const std::string first = DealOf(GameMode::Daily);
    // Another run, another seed, a game of another mode in between: the same day deals alike.
    Engine::Random::Seed(4242);
    (void)DealOf(GameMode::Classic);
    SetDate(2027, 1, 2, 23);
    EXPECT_EQ(DealOf(GameMode::Daily), first);

    Finish();
    SetDate(2027, 1, 3, 0);
    EXPECT_NE(DealOf(GameMode::Daily), first);
}

TEST_F(DailyChallengeGameTest, OtherModesDrawFromTheRunsOwnSourceAgain) {
    Engine::Random::Seed(77);
    const std::string classic = DealOf(GameMode::Classic);
    Engine::Random::Seed(77);
    (void)DealOf(GameMode::Daily);
    EXPECT_EQ(DealOf(GameMode::Classic), classic);
}

TEST_F(DailyChallengeGameTest, AFinishedDayCannotOpenAgainNorAnEarlierOneOnAClockSetBack) {
    SetDate(2027, 3, 10);
    const int day = DailyChallenge::Today();
    EXPECT_EQ(DailyChallenge::StateOn(day), DailyChallenge::State::Open);
    Start(GameMode::Daily);
    EXPECT_EQ(DailyChallenge::StateOn(day), DailyChallenge::State::Continue);
    Finish();
    const int score = ui->scoreManager->Score;

    EXPECT_EQ(DailyChallenge::ScoreOf(day), score);
    EXPECT_EQ(DailyChallenge::Played(), 1);
    EXPECT_EQ(DailyChallenge::StateOn(day), DailyChallenge::State::Finished);
    // Back a day, a month: still nothing to play until the clock passes the finished day.
    EXPECT_EQ(DailyChallenge::StateOn(DailyChallenge::AddDays(day, -1)),
              DailyChallenge::State::ClockBack);
    EXPECT_EQ(DailyChallenge::StateOn(DailyChallenge::AddDays(day, -31)),
              DailyChallenge::State::ClockBack);
    EXPECT_EQ(DailyChallenge::StateOn(DailyChallenge::AddDays(day, 1)),
              DailyChallenge::State::Open);
    // The summary of a challenge offers sharing, not a second game.
    EXPECT_FALSE(gameOver->replayButton->ActiveSelf());
    EXPECT_TRUE(gameOver->shareButton->ActiveSelf());
}

TEST_F(DailyChallengeGameTest, TheChallengeKeepsItsOwnStoredGameAndScores) {
    SetDate(2027, 5, 1);
    Engine::Preferences().SetInt("bestScore_Classic", 5);
    Start(GameMode::Daily);
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(GameProgressTracker::kSaveAfterPlacementSeconds + 0.5);
    EXPECT_TRUE(GameProgressTracker::Instance()->HasGameProgress(GameMode::Daily));
    EXPECT_FALSE(GameProgressTracker::Instance()->HasGameProgress(GameMode::Classic));

    // Continued the next day, it is still the first of May's challenge.
    SetDate(2027, 5, 2);
    ui->ResetGame();
    Start(GameMode::Daily);
    EXPECT_EQ(Board()[0][0], '#');
    Finish();
    const int score = ui->scoreManager->Score;
    EXPECT_EQ(DailyChallenge::ScoreOf(20270501), score);
    EXPECT_EQ(DailyChallenge::ScoreOf(20270502), -1);
    EXPECT_EQ(ProfileManager::Instance()->GetBestScore(GameMode::Daily), score);
    EXPECT_EQ(ProfileManager::Instance()->GetBestScore(GameMode::Classic), 5);
    EXPECT_EQ(ProfileManager::Instance()->GetTotalScore(GameMode::Classic), 0);
    EXPECT_EQ(DailyChallenge::StateOn(20270502), DailyChallenge::State::Open);
}

TEST_F(DailyChallengeGameTest, ASharedResultHasTheDateTheScoreAndTheFinalBoard) {
    SetDate(2027, 1, 2);
    Start(GameMode::Daily);
    Finish();
    const std::vector<std::string> board = Board();
    const DailyChallengeSettings& look =
        ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings;
    std::string grid;
    for (const std::string& row : board) {
        for (char cell : row)
            grid += cell == '.' ? look.shareEmpty : look.shareFilled;
        grid += "\n";
    }

    gameOver->OnShareButtonPressed();
    ASSERT_EQ(Device().SharedTexts().size(), 1u);
    const std::string& text = Device().SharedTexts()[0];
    EXPECT_NE(text.find(LocalizationManager::Instance()->FormatDate(2027, 1, 2)), std::string::npos)
        << text;
    EXPECT_NE(text.find(Engine::FormatN0(ui->scoreManager->Score)), std::string::npos) << text;
    EXPECT_NE(text.find(grid), std::string::npos) << text;
}

}  // namespace
}  // namespace Tessera::Testing
