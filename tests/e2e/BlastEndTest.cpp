#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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

// The shipped assets, with a bomb after every drop and one move
// on each bomb: the second drop sets off the bomb that the first one placed.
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
    WriteJson(assets / "GamePlaySettings.json", settings);

    // With seed 7 the tray deals a Line3 first and a Line2 third.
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
    const std::string command = "'" QUADRIX_BINARY_DIR "/quadrix' --headless --seed 7 --assets '" +
                                assets.string() + "' --data-dir '" + (dir / "data").string() +
                                "' --script '" + (dir / "script.json").string() + "' > '" +
                                (dir / "output.txt").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadAll(dir / "output.txt");

    const auto first = ReadJson(dir / "first.json");
    ASSERT_EQ(first["mode"], "Blast");
    EXPECT_EQ(Count(first["board"], '#'), 3) << first["board"].dump();
    ASSERT_EQ(first["bombs"].size(), 1u) << first.dump();
    EXPECT_EQ(first["bombs"][0]["counter"], 1);
    EXPECT_EQ(Count(first["board"], 'B'), 1);
    EXPECT_TRUE(first["gameOver"].is_null());

    const auto second = ReadJson(dir / "second.json");
    EXPECT_EQ(Count(second["board"], '#'), 5) << second["board"].dump();
    ASSERT_EQ(second["bombs"].size(), 2u) << second.dump();
    EXPECT_EQ(second["bombs"],
              nlohmann::ordered_json::array({{{"row", first["bombs"][0]["row"]},
                                              {"column", first["bombs"][0]["column"]},
                                              {"counter", 0}},
                                             second["bombs"][1]}))
        << second["bombs"].dump();
    EXPECT_TRUE(second["gameOver"].is_null()) << "the bomb goes off 0.3 s after the move";

    const auto end = ReadJson(dir / "end.json");
    EXPECT_EQ(end["gameOver"], "BOMB_BLAST");
    EXPECT_FALSE(end["storedGame"]) << "an ended game is not continued";
    const auto& texts = end["texts"];
    const auto banner =
        texts.find("Canvas/SafeArea/GamePlay/InGameMessage/messageView/txtMessageText");
    ASSERT_NE(banner, texts.end()) << texts.dump();
    EXPECT_FALSE(banner->get<std::string>().empty());
}
