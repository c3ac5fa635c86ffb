#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

// Builds one script step, for example {"tap": {"object": "Canvas/..."}}, so that the taps can
// stand among the literal steps of the script.
nlohmann::ordered_json Tap(const std::string& object) {
    return {{"tap", {{"object", object}}}};
}

}  // namespace

// Home, Classic, one drop, pause, home, Classic again: the game goes on where it was left.
TEST(PauseAndContinueScript, HomeFromThePauseScreenKeepsTheGameForTheNextClassicStart) {
    TempFolder folder;
    const auto dir = folder.Path();
    SeedReturningPlayer(dir / "data");
    const auto dump = [&](const char* name) { return (dir / name).string(); };
    const nlohmann::ordered_json script = nlohmann::ordered_json::array({
        {{"wait", 0.5}},
        Tap("Canvas/SafeArea/HomeScreen/ClassicMode"),
        {{"wait", 1.2}},
        {{"drop", {{"tray", 0}, {"cell", {3, 3}}}}},
        {{"wait", 1.5}},
        {{"dump", dump("played.json")}},
        Tap("Canvas/SafeArea/GamePlay/PauseButton"),
        {{"wait", 0.5}},
        {{"dump", dump("paused.json")}},
        Tap("Canvas/SafeArea/PauseGame/Panel/Home"),
        {{"wait", 0.8}},
        {{"dump", dump("home.json")}},
        Tap("Canvas/SafeArea/HomeScreen/ClassicMode"),
        {{"wait", 1.2}},
        {{"dump", dump("continued.json")}},
        {{"quit", true}},
    });
    std::ofstream(dir / "script.json") << script.dump(2);
    const RunResult run = RunHeadless({"--seed", "5", "--data-dir", (dir / "data").string(),
                                       "--script", (dir / "script.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;

    const auto played = nlohmann::ordered_json::parse(ReadAll(dir / "played.json"));
    ASSERT_EQ(played["mode"], "Classic");
    ASSERT_GT(played["score"].get<int>(), 0) << played.dump();
    EXPECT_TRUE(played["storedGame"].get<bool>());

    const auto paused = nlohmann::ordered_json::parse(ReadAll(dir / "paused.json"));
    EXPECT_EQ(paused["screenStack"], nlohmann::ordered_json({"GamePlay", "PauseGame"}));

    const auto home = nlohmann::ordered_json::parse(ReadAll(dir / "home.json"));
    EXPECT_EQ(home["screenStack"], nlohmann::ordered_json({"HomeScreen"}));
    EXPECT_TRUE(home["storedGame"].get<bool>());
    // "Continue · 100" as shipped: the line names the stored game's score.
    const std::string line = home["texts"]["Canvas/SafeArea/HomeScreen/ClassicMode/Progress"];
    EXPECT_NE(line.find(std::to_string(played["score"].get<int>())), std::string::npos) << line;

    const auto continued = nlohmann::ordered_json::parse(ReadAll(dir / "continued.json"));
    EXPECT_EQ(continued["screenStack"], nlohmann::ordered_json({"GamePlay"}));
    EXPECT_EQ(continued["board"], played["board"]);
    EXPECT_EQ(continued["score"], played["score"]);
    EXPECT_EQ(continued["tray"], played["tray"]);
}
