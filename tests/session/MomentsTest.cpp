#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/Bomb.h"
#include "board/GameFixture.h"
#include "localization/LocalizationManager.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "session/ScoreAnimator.h"
#include "session/ScoreStreak.h"
#include "session/TimeModeProgresssBar.h"
#include "theme/ThemeManager.h"
#include "tween/TSTween.h"

namespace Tessera::Testing {
namespace {

class MomentsTest : public GameFixture {
protected:
    // One placement of a sequence: the lines it clears, whether it empties the board, and
    // which clear of its streak it is (0: it clears nothing).
    struct Step {
        int lines;
        bool emptied;
        int k;
    };

    int Expected(const Step& s, const MomentSettings& m, int blocks) const {
        const int lines = ScoreManager::Points(s.lines, 0, 0, settings->singleLineBreakScore,
                                               settings->multiLineScoreMultiplier);
        double factor = 1.0;
        if (m.streakScoring && s.k > 1)
            factor = std::min<double>(m.multiplierCap, 1.0 + m.multiplierStep * (s.k - 1));
        return blocks * settings->blockScore + static_cast<int>(std::lround(lines * factor)) +
               (s.emptied && s.lines > 0 ? m.allClearBonus : 0);
    }

    // The sequences of the table, built from the settings' number of misses a streak survives.
    std::vector<std::vector<Step>> Sequences(const MomentSettings& m) const {
        const int survive = std::max(1, m.placementsWithoutClear) - 1;
        std::vector<Step> kept{{1, false, 1}};
        for (int i = 0; i < survive; ++i)
            kept.push_back({0, false, 0});
        kept.push_back({2, false, 2});
        std::vector<Step> broken = kept;
        broken.pop_back();
        broken.push_back({0, false, 0});
        broken.push_back({1, false, 1});
        std::vector<Step> toTheCap;
        for (int k = 1; k <= 8; ++k)
            toTheCap.push_back({1, false, k});
        return {kept, broken, toTheCap, {{1, false, 1}, {3, true, 2}}, {{2, true, 1}}};
    }

    void PlayTable(const MomentSettings& m) {
        settings->moments = m;
        for (const auto& sequence : Sequences(m)) {
            ui->ResetGame();
            Start();
            ScoreManager& score = *ui->scoreManager;
            int expected = 0;
            for (std::size_t i = 0; i < sequence.size(); ++i) {
                const Step& s = sequence[i];
                expected += Expected(s, m, 3);
                score.AddPlacementScore(s.lines, 3, {}, s.emptied);
                ASSERT_EQ(score.Score, expected)
                    << "step " << i << " of a sequence of " << sequence.size();
                EXPECT_EQ(score.streak.Current(), s.k > 0 ? s.k : score.streak.Current());
            }
        }
    }
};

TEST_F(MomentsTest, SequencesScoreByTheShippedStreakRules) {
    ASSERT_TRUE(shippedMoments.streakScoring);
    PlayTable(shippedMoments);
}

TEST_F(MomentsTest, SwitchedOffTheSequencesScoreAsDesigned) {
    PlayTable(MomentSettings{});
    // And by the plain formula, step by step.
    ui->ResetGame();
    Start();
    ui->scoreManager->AddPlacementScore(1, 2, {}, false);
    ui->scoreManager->AddPlacementScore(2, 2, {}, true);
    EXPECT_EQ(ui->scoreManager->Score,
              ScoreManager::Points(1, 2, settings->blockScore, settings->singleLineBreakScore,
                                   settings->multiLineScoreMultiplier) +
                  ScoreManager::Points(2, 2, settings->blockScore, settings->singleLineBreakScore,
                                       settings->multiLineScoreMultiplier));
}

// Clearing n lines one at a time in a streak never beats clearing them at once at the same
// point of the streak, wherever the streak stands.
TEST_F(MomentsTest, SeveralSingleClearsNeverOutScoreOneBigClear) {
    const MomentSettings& m = shippedMoments;
    const auto lines = [&](int n) {
        return ScoreManager::Points(n, 0, 0, settings->singleLineBreakScore,
                                    settings->multiLineScoreMultiplier);
    };
    for (int start = 1; start <= 12; ++start)
        for (int n = 2; n <= 6; ++n) {
            double singles = 0;
            for (int i = 0; i < n; ++i)
                singles += lines(1) * ScoreStreak::Multiplier(start + i, m);
            EXPECT_LT(singles, lines(n) * ScoreStreak::Multiplier(start, m))
                << n << " lines from clear " << start << " of a streak";
        }
}

// Through the drop: a clear that empties the board pays the bonus and calls it out, the
// counter shows from the second clear, and in Timed a streak's clear buys more seconds.
TEST_F(MomentsTest, ADropThatEmptiesTheBoardPaysTheBonusAndTimedStreaksBuySeconds) {
    settings->moments = shippedMoments;
    ASSERT_GT(shippedMoments.allClearBonus, 0);
    Start(GameMode::Timed);
    ScoreManager& score = *ui->scoreManager;
    Fill({"", "", "#######.", "", "", "", "", ""});
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 2, 7));
    EXPECT_EQ(score.Score,
              settings->blockScore + settings->singleLineBreakScore + shippedMoments.allClearBonus);
    EXPECT_EQ(score.scoreAnimator->txtCallout->GetText(),
              LocalizationManager::Instance()->GetTextWithTag("txtCalloutAllClear"));
    EXPECT_FALSE(score.scoreAnimator->txtCallout->GetText().empty());
    EXPECT_FALSE(score.txtStreakCounter->Owner()->ActiveSelf());

    h.Advance(1.0);
    TimeModeProgresssBar& timer = *ui->TimeBar();
    timer.StopTimer();  // the drop's frames would tick it
    timer.remainingTime = 10.0f;
    Fill({"", "", "", "", "", "#######.", "", "#"});
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 5, 7));
    EXPECT_EQ(score.streak.Current(), 2);
    const float bonus = std::min(shippedMoments.secondsCap, shippedMoments.secondsPerStreakStep);
    EXPECT_FLOAT_EQ(timer.remainingTime, 10.0f + settings->addSecondsOnLineBreak + bonus);
    EXPECT_TRUE(score.txtStreakCounter->Owner()->ActiveSelf());
    EXPECT_NE(score.txtStreakCounter->GetText().find('2'), std::string::npos);
}

// A placement's pop still rising when a clear's pop comes: with one pop at a time the first is
// hidden at once (both move with the same object), as designed it stays under the second.
TEST_F(MomentsTest, AClearsPopHidesThePlacementsPopStillRising) {
    for (bool onePop : {true, false}) {
        settings->moments.onePopAtATime = onePop;
        ui->ResetGame();
        Start();
        ScoreManager& score = *ui->scoreManager;
        score.AddPlacementScore(0, 3, {}, false);
        h.Advance(0.1);
        score.AddPlacementScore(2, 3, {}, false);
        const float alpha = score.scoreAnimator->txtAnimatingScore->GetColor().a;
        EXPECT_EQ(alpha == 0.0f, onePop) << "alpha " << alpha;
    }
}

// The crown follows the score past the best and the moment plays once a game; a continued game
// that had passed the best shows its own score in the crown and has no second moment.
TEST_F(MomentsTest, TheNewBestMomentPlaysOnceAndTheCrownIsRightAfterAContinue) {
    settings->moments = shippedMoments;
    ASSERT_TRUE(shippedMoments.liveBestScore);
    ProfileManager::Instance()->SetBestScore(500, GameMode::Classic);
    Start();
    ScoreManager& score = *ui->scoreManager;
    EXPECT_EQ(score.txtBestScore->GetText(), ScoreManager::FormatScore(500));
    int moments = 0;
    for (int i = 0; i < 8; ++i) {
        score.newBestAnim->Play("Hidden");
        score.AddPlacementScore(1, 3, {}, false);
        if (score.newBestAnim->CurrentState() == "NewBest")
            ++moments;
        EXPECT_EQ(score.txtBestScore->GetText(),
                  ScoreManager::FormatScore(std::max(500, score.Score)));
    }
    ASSERT_GT(score.Score, 500);
    EXPECT_EQ(moments, 1);
    EXPECT_EQ(score.txtNewBest->GetText(),
              LocalizationManager::Instance()->GetTextWithTag("txtNewBestMoment"));

    // The game is stored with its score and continued in a new run.
    const int stored = score.Score;
    Fill({"#", "", "", "", "", "", "", ""});
    Deal(0, "Dot");
    ASSERT_TRUE(GameDriver::Drop(0, 7, 7));
    h.Advance(1.5);
    const int saved = score.Score;
    ASSERT_GE(saved, stored);
    ui->ResetGame();
    h.Step();
    ui->StartGamePlay(GameMode::Classic);
    h.Advance(1.0);
    EXPECT_EQ(score.Score, saved);
    EXPECT_EQ(score.txtBestScore->GetText(), ScoreManager::FormatScore(saved));
    score.newBestAnim->Play("Hidden");
    score.AddPlacementScore(0, 1, {}, false);
    EXPECT_NE(score.newBestAnim->CurrentState(), "NewBest");

    // Switched off, the crown keeps the best of the start, as designed.
    settings->moments = {};
    ui->ResetGame();
    h.Step();
    ui->StartGamePlay(GameMode::Classic);
    h.Advance(1.0);
    score.AddPlacementScore(2, 3, {}, false);
    EXPECT_EQ(score.txtBestScore->GetText(), ScoreManager::FormatScore(500));
}

// A bomb that reaches the warning count glows in the theme's warning colour; one that goes off
// shakes the board. Switched off, neither happens.
TEST_F(MomentsTest, ABombCloseToZeroWarnsAndItsExplosionShakesTheBoard) {
    ASSERT_GT(shippedMoments.bombWarningAt, 0);
    for (bool on : {true, false}) {
        settings->moments = on ? shippedMoments : MomentSettings{};
        ui->ResetGame();
        Start(GameMode::Blast);
        const int warnAt = shippedMoments.bombWarningAt;
        Cell(0, 0).PlaceBomb(warnAt + 1);
        Cell(7, 7).PlaceBomb(1);
        h.Advance(0.5);
        Bomb* warning = Cell(0, 0).thisBomb.Get();
        ASSERT_NE(warning, nullptr);
        EXPECT_FALSE(warning->warningGlow->ActiveSelf());
        Deal(0, "Dot");
        ASSERT_TRUE(GameDriver::Drop(0, 4, 4));
        h.Advance(0.35);
        EXPECT_EQ(warning->remainingCounter, warnAt);
        EXPECT_EQ(warning->warningGlow->ActiveSelf(), on);
        if (on) {
            const Engine::Color glow =
                warning->warningGlow->GetComponent<Engine::Image>()->GetColor();
            const Engine::Color want =
                ThemeManager::Instance()->GetThemeColorWithTag("TimerWarning");
            EXPECT_EQ(glow.r, want.r);
            EXPECT_EQ(glow.g, want.g);
            EXPECT_EQ(glow.b, want.b);
        }
        EXPECT_EQ(gamePlay->Owner()->GetComponent<TSTween>() != nullptr, on);
        EXPECT_TRUE(ui->IsEnding());
    }
}

// Blast's rule is told as the first Blast game starts when asked, else with its first bomb.
TEST_F(MomentsTest, BlastsTipComesAtTheStartOfTheFirstBlastGame) {
    for (bool atStart : {true, false}) {
        Engine::Preferences().DeleteKey(BlockShapesController::kBombTipKey);
        settings->moments.bombTipAtStart = atStart;
        ui->ResetGame();
        Start(GameMode::Blast);
        EXPECT_EQ(Engine::Preferences().HasKey(BlockShapesController::kBombTipKey), atStart);
    }
}

}  // namespace
}  // namespace Tessera::Testing
