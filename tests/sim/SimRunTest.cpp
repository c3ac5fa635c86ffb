#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/GamePlaySettings.h"
#include "platform/Assets.h"
#include "profile/AppSettings.h"
#include "sim/SimReport.h"
#include "sim/SimRunner.h"

namespace Tessera::Sim {
namespace {

class SimRun : public ::testing::Test {
protected:
    SimRun() { Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets"); }

    static SimOptions Options(GameMode mode, BotKind bot, int games) {
        SimOptions o;
        o.setup.mode = mode;
        o.setup.bot = bot;
        o.games = games;
        o.seed = 42;
        return o;
    }

    static RunResult Run(const SimOptions& o) {
        RunResult r = RunGames(o, [](int) {});
        EXPECT_EQ(r.error, "");
        return r;
    }
};

// Every bot in every mode, tools and rescues on: the game takes every drop it is sent, and
// every game ends by a rule of the game (or the drop limit).
TEST_F(SimRun, BotsNeverMakeAMoveTheGameRefuses) {
    for (GameMode mode : {GameMode::Classic, GameMode::Timed, GameMode::Blast, GameMode::Advance}) {
        for (BotKind bot : {BotKind::Random, BotKind::Greedy, BotKind::Lookahead}) {
            SimOptions o = Options(mode, bot, 2);
            o.setup.rescues = true;
            o.setup.tools = true;
            o.setup.maxDrops = 60;
            const RunResult r = Run(o);
            for (const GameRecord& g : r.games) {
                SCOPED_TRACE(std::string(GameModeName(mode)) + " " + BotName(bot) + " seed " +
                             std::to_string(g.seed));
                EXPECT_EQ(g.refusedDrops, 0);
                EXPECT_GT(g.drops, 0);
                EXPECT_NE(g.end, "stalled");
                EXPECT_NE(g.end, "?");
                EXPECT_EQ(static_cast<int>(g.scoreByDrop.size()), g.drops);
            }
        }
    }
}

// Every bomb the game placed is accounted for: cleared by a line, taken by a rescue, or still on
// the final board; and a first-bomb end is a bomb end.
TEST_F(SimRun, EveryBombPlacedIsClearedRemovedOrLeftOnTheBoard) {
    for (double think : {0.0, 0.5}) {
        SimOptions o = Options(GameMode::Blast, BotKind::Greedy, 6);
        o.setup.rescues = true;
        o.setup.startGems = 200;
        o.setup.thinkSeconds = think;
        for (const GameRecord& g : Run(o).games) {
            SCOPED_TRACE("think " + std::to_string(think) + " seed " + std::to_string(g.seed));
            int left = 0;
            for (const std::string& row : g.board)
                left += static_cast<int>(std::count(row.begin(), row.end(), 'B'));
            EXPECT_GT(g.bombsPlaced, 0);
            EXPECT_EQ(g.bombsPlaced, g.bombsCleared + g.bombsRemovedByRescue + left);
            if (g.firstBombEnded) {
                EXPECT_EQ(g.endings.front(), "BOMB_BLAST");
            }
        }
    }
}

TEST_F(SimRun, TheSameSeedGivesTheSameReport) {
    SimOptions o = Options(GameMode::Blast, BotKind::Random, 6);
    const auto first = Summarise(Run(o).games);
    const auto second = Summarise(Run(o).games);
    EXPECT_EQ(first, second);
    o.seed = 43;
    EXPECT_NE(Summarise(Run(o).games)["score"], first["score"]);
}

// Every game comes back from its worker as a row: the row reads back as the game that was played,
// curve included (the script travels beside the row).
TEST_F(SimRun, AGamesRowReadsBackAsTheGame) {
    SimOptions o = Options(GameMode::Blast, BotKind::Greedy, 1);
    o.setup.rescues = true;
    o.setup.tools = true;
    o.setup.startGems = 500;
    GameRecord played = PlayGame(SetupOf(o, 0));
    ASSERT_GT(played.bombsPlaced, 0);
    ASSERT_GT(played.rescuesOffered, 0);
    played.script = nullptr;
    EXPECT_EQ(GameRecord::FromJson(played.ToJson(true)), played);
    const GameRecord noCurve = GameRecord::FromJson(played.ToJson(false));
    EXPECT_TRUE(noCurve.scoreByDrop.empty());
    EXPECT_EQ(noCurve.score, played.score);
}

// Worker processes play the same games as one process: the totals and every row agree.
TEST_F(SimRun, FourJobsGiveTheSameTotalsAsOne) {
    SimOptions o = Options(GameMode::Classic, BotKind::Greedy, 9);
    const RunResult one = Run(o);
    o.jobs = 4;
    const RunResult four = Run(o);
    ASSERT_EQ(four.games.size(), one.games.size());
    EXPECT_EQ(Summarise(four.games), Summarise(one.games));
    for (std::size_t i = 0; i < one.games.size(); ++i)
        EXPECT_EQ(four.games[i].ToJson(true), one.games[i].ToJson(true)) << "game " << i;
}

TEST_F(SimRun, GemsAreCountedBySource) {
    const auto settings = Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings");
    const auto app = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
    SimOptions o = Options(GameMode::Classic, BotKind::Greedy, 4);
    o.setup.rescues = true;
    o.setup.startGems = app.rescueGameGemsAmount;
    // Slower than the game's fit check after a drop, so no end is raised twice.
    o.setup.thinkSeconds = 0.7;
    for (const GameRecord& g : Run(o).games) {
        // One rescue, paid at the settings' price; the game ends a second time.
        EXPECT_EQ(g.rescuesOffered, 1);
        EXPECT_EQ(g.rescuesTaken, 1);
        EXPECT_EQ(g.endings.size(), 2u);
        EXPECT_EQ(g.gameOverEvents, 1);
        EXPECT_EQ(g.gemsSpentOnRescues, app.rescueGameGemsAmount);
        const int reward =
            !settings.rewardOnGameOver ? 0
            : settings.giveFixedReward
                ? settings.fixedRewardAmount
                : static_cast<int>(settings.rewardPerLineCompleted * static_cast<float>(g.lines));
        EXPECT_EQ(g.gemsFromLines, reward);
    }
}

}  // namespace
}  // namespace Tessera::Sim
