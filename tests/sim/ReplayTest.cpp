#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/PreferenceStore.h"
#include "support/ReturningPlayer.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

struct ReplayCase {
    const char* name;
    const char* arguments;
    // A count of the simulated game that must not be 0 for the case to test its path.
    const char* mustHappen;
};

class Replay : public ::testing::TestWithParam<ReplayCase> {};

// A simulated game, played again by the game itself through the drops and taps the simulator
// recorded, ends with the same board, score and lines: the simulator plays the real game.
TEST_P(Replay, TheGameReplaysTheSimulatedGameToTheSameEnd) {
    const ReplayCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("quadrix-sim-replay-" + std::string(c.name) +
                                                      "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const std::string sim = std::string(QUADRIX_BINARY_DIR "/quadrix-sim --quiet --games 1 ") +
                            c.arguments + " --json " + (dir / "sim.json").string() + " --script " +
                            (dir / "script.json").string() + " > " + (dir / "sim.log").string() +
                            " 2>&1";
    ASSERT_EQ(Shell(sim), 0) << sim;
    const auto simulated = ReadJson(dir / "sim.json");
    ASSERT_TRUE(simulated.is_object());
    const auto& game = simulated["games"][0];
    ASSERT_GT(game["drops"].get<int>(), 0);
    ASSERT_GT(game[c.mustHappen].get<int>(), 0) << c.mustHappen;

    // The same player the simulator starts from: a returning one who has seen the first game.
    SeedReturningPlayer(dir / "data");
    Engine::PreferenceStore::OpenFile(dir / "data")->SetInt("tutorialShown", 1);
    const std::string replay =
        std::string(QUADRIX_BINARY_DIR "/quadrix --headless --seed ") +
        std::to_string(game["seed"].get<std::uint64_t>()) + " --data-dir " +
        (dir / "data").string() + " --script " + (dir / "script.json").string() + " --dump-state " +
        (dir / "dump.json").string() + " > " + (dir / "replay.log").string() + " 2>&1";
    ASSERT_EQ(Shell(replay), 0) << replay;
    const auto dump = ReadJson(dir / "dump.json");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["board"], game["board"]);
    EXPECT_EQ(dump["score"], game["score"]);
    EXPECT_EQ(dump["linesCleared"], game["lines"]);
    ASSERT_NE(game["end"], "stalled");
    // A game played to its end is over in the replay too; a capped one is still on.
    EXPECT_EQ(dump["screenStack"].dump().find("GameOver") != std::string::npos,
              game["end"] != "capped")
        << dump["screenStack"].dump();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Replay,
    // Short games: the headless game draws every frame of its replay.
    ::testing::Values(
        ReplayCase{"ClassicRescuedToTheEnd", "--mode Classic --bot random --seed 5 --rescues",
                   "rescuesTaken"},
        ReplayCase{"BlastWithTools", "--mode Blast --bot greedy --seed 7 --tools", "rotatesBought"},
        ReplayCase{"TimedThinking", "--mode Timed --bot greedy --seed 4 --think 1 --max-drops 4",
                   "drops"},
        ReplayCase{"AdvancePaidAndTurned", "--mode Advance --bot random --seed 6 --max-drops 8",
                   "turns"}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
