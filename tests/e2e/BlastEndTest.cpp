#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

nlohmann::ordered_json ReadJson(const std::filesystem::path& p) {
    return nlohmann::ordered_json::parse(ReadAll(p));
}

void WriteJson(const std::filesystem::path& p, const nlohmann::ordered_json& j) {
    std::ofstream(p) << j.dump(2);
}

int Count(const nlohmann::ordered_json& board, char c) {
    int n = 0;
    for (const auto& row : board) {
        const std::string line = row.get<std::string>();
        n += static_cast<int>(std::count(line.begin(), line.end(), c));
    }
    return n;
}

}  // namespace

// The shipped assets, with a tray of dots, a bomb after every drop and one move on each bomb:
// the second drop sets off the bomb that the first one placed.
TEST(BlastEnd, ABombAtZeroEndsTheGame) {
    TempFolder folder;
    const auto dir = folder.Path();
    SeedReturningPlayer(dir / "data");
    const auto assets = dir / "assets";
    std::filesystem::copy(QUADRIX_SOURCE_DIR "/assets", assets,
                          std::filesystem::copy_options::recursive);
    auto settings = ReadJson(assets / "GamePlaySettings.json");
    settings["addBombAfterMoves"] = 1;
    settings["blastModeCounter"] = 1;
    // Only dots, so the drops fit whatever the shipped catalogue and its weights deal.
    for (auto& info : settings["standardBlockShapesInfo"])
        info["spawnProbability"] = info["blockShape"]["name"] == "Dot" ? 1 : 0;
    WriteJson(assets / "GamePlaySettings.json", settings);

    const auto dump = [&](const char* name) { return (dir / name).string(); };
    WriteJson(dir / "script.json",
              nlohmann::ordered_json::array({
                  {{"wait", 0.5}},
                  {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/BlastMode"}}}},
                  {{"wait", 1.0}},
                  {{"drop", {{"tray", 0}, {"cell", {3, 3}}}}},
                  {{"wait", 0.5}},
                  {{"dump", dump("first.json")}},
                  {{"drop", {{"tray", 2}, {"cell", {6, 1}}}}},
                  {{"wait", 0.1}},
                  {{"dump", dump("second.json")}},
                  {{"wait", 2.5}},
                  {{"dump", dump("end.json")}},
                  {{"quit", true}},
              }));
    const RunResult run =
        RunHeadless({"--seed", "7", "--assets", assets.string(), "--data-dir",
                     (dir / "data").string(), "--script", (dir / "script.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;

    const auto first = ReadJson(dir / "first.json");
    ASSERT_EQ(first["mode"], "Blast");
    EXPECT_EQ(Count(first["board"], '#'), 1) << first["board"].dump();
    ASSERT_EQ(first["bombs"].size(), 1u) << first.dump();
    EXPECT_EQ(first["bombs"][0]["counter"], 1);
    EXPECT_EQ(Count(first["board"], 'B'), 1);
    EXPECT_TRUE(first["gameOver"].is_null());

    const auto second = ReadJson(dir / "second.json");
    EXPECT_EQ(Count(second["board"], '#'), 2) << second["board"].dump();
    ASSERT_EQ(second["bombs"].size(), 2u) << second.dump();
    // The first bomb is down to zero; the one this move placed keeps its full count. The dump
    // lists bombs in board order, so they are told apart by position.
    const auto& old = first["bombs"][0];
    int olds = 0;
    for (const auto& bomb : second["bombs"]) {
        const bool isOld = bomb["row"] == old["row"] && bomb["column"] == old["column"];
        olds += isOld ? 1 : 0;
        EXPECT_EQ(bomb["counter"], isOld ? 0 : 1) << second["bombs"].dump();
    }
    EXPECT_EQ(olds, 1) << second["bombs"].dump();
    EXPECT_TRUE(second["gameOver"].is_null()) << "the bomb goes off 0.3 s after the move";

    const auto end = ReadJson(dir / "end.json");
    EXPECT_EQ(end["gameOver"], "BOMB_BLAST");
    // On the rescue offer the ended game stays stored until the rescue is used or declined.
    ASSERT_EQ(end["screenStack"].back(), "RescueGame") << end["screenStack"].dump();
    EXPECT_TRUE(end["storedGame"]);
    const auto& texts = end["texts"];
    const auto banner =
        texts.find("Canvas/SafeArea/GamePlay/InGameMessage/messageView/txtMessageText");
    ASSERT_NE(banner, texts.end()) << texts.dump();
    EXPECT_FALSE(banner->get<std::string>().empty());
}
