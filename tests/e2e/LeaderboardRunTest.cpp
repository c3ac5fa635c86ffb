/*
 * Plays one Classic game to its end in the headless game, then starts the game a second time on
 * the same data folder and looks at the leaderboards again. The two scripts drive the screens and
 * write state dumps as JSON files, which the test reads once both processes have ended. The score
 * in the game over dump is the number that the boards of both runs are compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Formats.h"
#include "platform/PreferenceStore.h"
#include "support/HeadlessScript.h"
#include "support/Launcher.h"
#include "support/NearlyFullGame.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A game ends with a new best, the player declines the rescue, goes home and opens the boards
// with the rank button: the best and the total of the game head their boards, and a second
// look after a restart shows them again, once each.
TEST(LeaderboardRun, ANewBestAfterAGameHeadsTheBoardOnTheRankScreen) {
    TempFolder folder;
    const fs::path dir = folder.Path();
    SeedReturningPlayer(dir / "data");
    {
        // The block drops the test's own store before the game process opens the same folder.
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetString("gameProgress_Classic", NearlyFullGame());
        // The old best is low enough for a single drop to beat it; the check on the score below
        // confirms that it did.
        store->SetInt("bestScore_Classic", 20);
    }
    const auto file = [&](const char* name) { return (dir / name).string(); };
    const Json play = Json::array({
        {{"wait", 0.5}},
        {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
        {{"wait", 1.2}},
        {{"drop", {{"tray", 0}, {"cell", {0, 1}}}}},
        {{"wait", 2.3}},
        {{"tap", {{"object", "Canvas/SafeArea/RescueGame/Panel/BtnClose"}}}},
        {{"wait", 3.0}},
        {{"dump", file("over.json")}},
        {{"tap", {{"object", "Canvas/SafeArea/GameOver/Panel/BtnHome"}}}},
        {{"wait", 1.5}},
        {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/OptionPanel/RankButton"}}}},
        {{"wait", 0.6}},
        {{"dump", file("boards.json")}},
        {{"quit", true}},
    });
    const Json look = Json::array({
        {{"wait", 0.5}},
        {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/OptionPanel/RankButton"}}}},
        {{"wait", 0.6}},
        {{"dump", file("again.json")}},
        {{"key", "back"}},
        {{"wait", 0.6}},
        {{"dump", file("closed.json")}},
        {{"quit", true}},
    });
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(dir / "play.json") << play.dump(2);
    std::ofstream(dir / "look.json") << look.dump(2);
    const fs::path assets = HeadlessScript::AssetsWithoutAdverts(dir);
    const auto run = [&](const char* script) {
        // Both runs share one data folder; that is how the entries of the first can show up in the
        // second.
        return RunHeadless({"--seed", "5", "--assets", assets.string(), "--data-dir",
                            (dir / "data").string(), "--script", file(script)});
    };
    // The order matters: look.json expects the boards that play.json has filled. A failed run ends
    // the test here, before its dumps are parsed.
    for (const char* script : {"play.json", "look.json"}) {
        const RunResult result = run(script);
        ASSERT_EQ(result.status, 0) << script << "\n" << result.output;
    }

    const Json over = Json::parse(ReadAll(dir / "over.json"));
    // The last name in the stack is the screen on top.
    ASSERT_EQ(over["screenStack"].back(), "GameOver") << over["screenStack"].dump();
    const int score = over["score"].get<int>();
    ASSERT_GT(score, 20);

    for (const char* name : {"boards.json", "again.json"}) {
        const Json dump = Json::parse(ReadAll(dir / name));
        EXPECT_EQ(dump["screenStack"].back(), "LeaderboardScreen") << name;
        const Json& boards = dump["leaderboards"];
        ASSERT_EQ(boards["QuadrixClassicModeBestScore"].size(), 1u) << boards.dump();
        EXPECT_EQ(boards["QuadrixClassicModeBestScore"][0]["score"], score);
        // Only one game has been finished on this data, so the total equals its score.
        EXPECT_EQ(boards["QuadrixClassicModeTotalScore"][0]["score"], score);
        EXPECT_TRUE(boards["QuadrixTimeModeBestScore"].empty());
        const std::string table = "Canvas/SafeArea/LeaderboardScreen/Panel/Table/";
        EXPECT_EQ(dump["texts"][table + "Row0/Rank"], "1.");
        EXPECT_EQ(dump["texts"][table + "Row0/Score"], Engine::FormatN0(score));
        // A second row would mean that the restart or the second look had entered the same game
        // twice.
        EXPECT_FALSE(dump["texts"].contains(table + "Row1/Score")) << "one entry, one row";
        EXPECT_FALSE(dump["texts"].contains(table + "Empty"));
    }
    const Json closed = Json::parse(ReadAll(dir / "closed.json"));
    EXPECT_EQ(closed["screenStack"].back(), "HomeScreen") << "the back key closes the boards";
}
