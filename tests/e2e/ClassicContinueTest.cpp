#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/PreferenceStore.h"
#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"

namespace {

namespace fs = std::filesystem;

// Runs the game on the folder's data, with the shipped assets or the given ones.
nlohmann::json RunGame(const fs::path& dir, const std::string& name, const std::string& script,
                       const fs::path& assets = QUADRIX_SOURCE_DIR "/assets") {
    // Script and dump carry the run's name, so "second" leaves the files of "first" alone, while
    // both runs use the same "data" folder.
    const fs::path scriptFile = dir / (name + ".json");
    const fs::path dumpFile = dir / (name + "-dump.json");
    // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the game opens it.
    std::ofstream(scriptFile) << script;
    const RunResult run = RunHeadless({"--seed", "3", "--assets", assets.string(), "--data-dir",
                                       (dir / "data").string(), "--script", scriptFile.string(),
                                       "--dump-state", dumpFile.string()});
    // ASSERT_EQ needs a function that returns void, so a bad exit status is recorded here and the
    // caller goes on with whatever was dumped.
    EXPECT_EQ(run.status, 0) << run.output;
    std::ifstream in(dumpFile);
    // Parsing without exceptions turns a missing or cut dump into a discarded value. The
    // is_object() checks in the tests then stop before indexing it.
    return nlohmann::json::parse(in, nullptr, false);
}

// An empty folder with a returning player's data and a copy of the assets whose tray deals only
// dots, so a drag lands whatever the shipped catalogue and its weights deal. Returns the assets.
fs::path FreshFolderDealingDots(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    SeedReturningPlayer(dir / "data");
    const fs::path assets = dir / "assets";
    fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    auto settings = nlohmann::ordered_json::parse(ReadAll(assets / "GamePlaySettings.json"));
    for (auto& info : settings["standardBlockShapesInfo"])
        info["spawnProbability"] = info["blockShape"]["name"] == "Dot" ? 1 : 0;
    std::ofstream(assets / "GamePlaySettings.json") << settings.dump(2);
    return assets;
}

TEST(ClassicContinue, AStartedGameContinuesAfterARestart) {
    const fs::path dir = fs::temp_directory_path() / ("quadrix-e2e-" + std::to_string(::getpid()));
    const fs::path assets = FreshFolderDealingDots(dir);
    const auto first = RunGame(
        dir, "first",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2},
                               {"drag": {"from": {"tray": 0}, "to": {"cell": [4, 4]}, "seconds": 0.3}},
                               {"wait": 1.5}, {"quit": true}])",
        assets);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["mode"], "Classic");
    EXPECT_GT(first["score"].get<int>(), 0);
    EXPECT_TRUE(first["storedGame"].get<bool>());
    EXPECT_TRUE(first["tray"][0].is_null());

    const auto second = RunGame(
        dir, "second",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2}, {"quit": true}])",
        assets);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["board"], first["board"]);
    EXPECT_EQ(second["score"], first["score"]);
    EXPECT_EQ(second["tray"], first["tray"]);
    fs::remove_all(dir);
}

TEST(ClassicContinue, AQuitWithinTheSaveDelayKeepsTheLastDrop) {
    const fs::path dir =
        fs::temp_directory_path() / ("quadrix-e2e-quit-" + std::to_string(::getpid()));
    const fs::path assets = FreshFolderDealingDots(dir);
    // The quit comes 0.3 s after the drop, well inside the save delay.
    const auto first = RunGame(
        dir, "first",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2},
            {"drop": {"tray": 0, "cell": [4, 4]}}, {"wait": 0.3}, {"quit": true}])",
        assets);
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["board"][4], "....#...");
    const auto second = RunGame(
        dir, "second",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2}, {"quit": true}])",
        assets);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["board"], first["board"]);
    EXPECT_EQ(second["score"], first["score"]);
    fs::remove_all(dir);
}

TEST(ClassicContinue, ADropThatClearsALineIsKeptAcrossARestart) {
    const fs::path dir =
        fs::temp_directory_path() / ("quadrix-e2e-line-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    SeedReturningPlayer(dir / "data");
    {
        // A stored game whose bottom row lacks one block, with single blocks in the tray.
        nlohmann::ordered_json game;
        std::string full, gap;
        for (int c = 0; c < 8; ++c) {
            full += std::string(c ? "," : "") + "True-Empty";
            gap += std::string(c ? "," : "") + (c < 7 ? "False-B1" : "True-Empty");
        }
        game["gridData"] = {full, full, full, full, full, full, full, gap};
        game["currentShapesInfo"] = nlohmann::ordered_json::array();
        for (int i = 0; i < 3; ++i) {
            game["currentShapesInfo"].push_back(
                {{"isAdvanceShape", false}, {"shapeName", "Dot"}, {"shapeRotation", 0.0}});
        }
        game["allBombInfo"] = nlohmann::ordered_json::array();
        game["score"] = 500;
        game["totalShapesPlaced"] = 7;
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetString("gameProgress_Classic", game.dump());
    }

    const auto first = RunGame(
        dir, "first",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2},
                               {"drop": {"tray": 0, "cell": [7, 7]}},
                               {"wait": 1.5}, {"quit": true}])");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["linesCleared"], 1);
    EXPECT_EQ(first["board"][7], "........");
    // One block and one line on top of the stored 500, at the settings' points; the line
    // empties the board.
    const auto points =
        nlohmann::json::parse(ReadAll(QUADRIX_SOURCE_DIR "/assets/GamePlaySettings.json"));
    const int score = 500 + points["blockScore"].get<int>() +
                      points["singleLineBreakScore"].get<int>() +
                      points.value("/moments/allClearBonus"_json_pointer, 0);
    EXPECT_EQ(first["score"], score);
    EXPECT_TRUE(first["storedGame"].get<bool>());

    const auto second = RunGame(
        dir, "second",
        R"([{"wait": 0.5}, {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 1.2}, {"quit": true}])");
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["board"], first["board"]);
    EXPECT_EQ(second["score"], score);
    EXPECT_EQ(second["tray"], first["tray"]);

    fs::remove_all(dir);
}

}  // namespace
