#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

struct ReplayCase {
    const char* name;
    const char* arguments;
    // A count of the simulated game that must not be 0 for the case to test its path.
    const char* mustHappen;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

class Replay : public ::testing::TestWithParam<ReplayCase> {};

// A simulated game, played again by the game itself through the drops and taps the simulator
// recorded, ends with the same board, score and lines: the simulator plays the real game.
TEST_P(Replay, TheGameReplaysTheSimulatedGameToTheSameEnd) {
    const ReplayCase& c = GetParam();
    TempFolder dir;
    const auto simJson = dir.Path() / "sim.json";
    const auto script = dir.Path() / "script.json";
    std::vector<std::string> sim = {QUADRIX_BINARY_DIR "/quadrix-sim",
                                    "--quiet",
                                    "--games",
                                    "1",
                                    "--json",
                                    simJson.string(),
                                    "--script",
                                    script.string()};
    for (std::string& w : Words(c.arguments))
        sim.push_back(std::move(w));
    const RunResult simulated = Launch(sim, std::chrono::minutes(3));
    ASSERT_EQ(simulated.status, 0) << simulated.output;
    const auto report = nlohmann::json::parse(ReadAll(simJson), nullptr, false);
    ASSERT_TRUE(report.is_object());
    const auto& game = report["games"][0];
    ASSERT_GT(game["drops"].get<int>(), 0);
    ASSERT_NE(game["end"], "stalled");
    ASSERT_GT(game[c.mustHappen].get<int>(), 0) << c.mustHappen;

    // The same player the simulator starts from: a returning one who has seen the first game.
    SeedReturningPlayer(dir.Path() / "data");
    Engine::PreferenceStore::OpenFile(dir.Path() / "data")->SetInt("tutorialShown", 1);
    const auto dumpFile = dir.Path() / "dump.json";
    const RunResult replay =
        RunHeadless({"--seed", std::to_string(game["seed"].get<std::uint64_t>()), "--data-dir",
                     (dir.Path() / "data").string(), "--script", script.string(), "--dump-state",
                     dumpFile.string()});
    ASSERT_EQ(replay.status, 0) << replay.output;
    const auto dump = nlohmann::json::parse(ReadAll(dumpFile), nullptr, false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["board"], game["board"]);
    EXPECT_EQ(dump["score"], game["score"]);
    EXPECT_EQ(dump["linesCleared"], game["lines"]);
    // A game played to its end is over in the replay too; a capped one is still on.
    EXPECT_EQ(dump["screenStack"].dump().find("GameOver") != std::string::npos,
              game["end"] != "capped")
        << dump["screenStack"].dump();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Replay,
    ::testing::Values(
        ReplayCase{"ClassicRescuedToTheEnd", "--mode Classic --bot random --seed 5 --rescues",
                   "rescuesTaken"},
        ReplayCase{"BlastWithTools", "--mode Blast --bot greedy --seed 8 --tools", "rotatesBought"},
        ReplayCase{"TimedThinking", "--mode Timed --bot greedy --seed 4 --think 1 --max-drops 4",
                   "drops"},
        ReplayCase{"AdvancePaidAndTurned", "--mode Advance --bot random --seed 6 --max-drops 8",
                   "turns"}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
