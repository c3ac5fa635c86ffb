#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/PreferenceStore.h"
#include "support/Launcher.h"
#include "support/NearlyFullGame.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json ReadJson(const fs::path& p) {
    return Json::parse(ReadAll(p));
}

}  // namespace

// From the home screen: a Classic game whose board fills with one drop, the rescue paid with
// gems, the game played on until it ends again (no second rescue), and the end read from the
// state dump. The tray deals only 3 x 3 squares, so the three squares that the script drops
// after the rescue leave no room for another.
TEST(EndOfGameScript, RescueWithGemsThenTheGameEndsAgain) {
    TempFolder folder;
    const fs::path dir = folder.Path();
    SeedReturningPlayer(dir / "data");
    const fs::path assets = dir / "assets";
    fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    {
        Json settings = ReadJson(assets / "GamePlaySettings.json");
        for (auto& info : settings["standardBlockShapesInfo"])
            info["spawnProbability"] = info["blockShape"]["name"] == "Square3" ? 1 : 0;
        // One gem per cleared line at the end, whatever the shipped reward.
        settings["giveFixedReward"] = false;
        settings["rewardPerLineCompleted"] = 1.0;
        std::ofstream(assets / "GamePlaySettings.json") << settings.dump(2);
    }
    const int price = ReadJson(assets / "AppSettings.json")["rescueGameGemsAmount"].get<int>();
    {
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetString("gameProgress_Classic", NearlyFullGame());
        store->SetInt("currentBalance", 100);
        store->SetInt("bestScore_Classic", 150);
    }

    const auto dump = [&](const char* name) { return (dir / name).string(); };
    const Json script = Json::array({
        {{"wait", 0.5}},
        {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
        {{"wait", 1.2}},
        {{"drop", {{"tray", 0}, {"cell", {0, 1}}}}},
        // The dimming of the tray after 0.6 s, then the 1.5 s banner.
        {{"wait", 2.3}},
        {{"dump", dump("offer.json")}},
        {{"tap", {{"object", "Canvas/SafeArea/RescueGame/Panel/BtnRescueWithGems"}}}},
        // The rescue 1.5 s after the payment, touches held 1.0 s more.
        {{"wait", 2.7}},
        {{"dump", dump("rescued.json")}},
        {{"drop", {{"tray", 1}, {"cell", {2, 2}}}}},
        {{"wait", 0.5}},
        {{"drop", {{"tray", 2}, {"cell", {2, 5}}}}},
        {{"wait", 1.0}},
        {{"drop", {{"tray", 0}, {"cell", {5, 2}}}}},
        // The end routine again, then the reward paid 1.0 s after the screen is filled.
        {{"wait", 3.4}},
        {{"dump", dump("end.json")}},
        {{"quit", true}},
    });
    std::ofstream(dir / "script.json") << script.dump(2);
    const RunResult run =
        RunHeadless({"--seed", "5", "--assets", assets.string(), "--data-dir",
                     (dir / "data").string(), "--script", (dir / "script.json").string()});
    ASSERT_EQ(run.status, 0) << run.output;

    const Json offer = ReadJson(dir / "offer.json");
    ASSERT_EQ(offer["mode"], "Classic");
    EXPECT_EQ(offer["gameOver"], "GRID_FILLED");
    EXPECT_EQ(offer["screenStack"].back(), "RescueGame") << offer["screenStack"].dump();
    EXPECT_EQ(offer["gems"], 100);

    const Json rescued = ReadJson(dir / "rescued.json");
    EXPECT_EQ(rescued["gems"], 100 - price);
    EXPECT_NE(rescued["screenStack"].back(), "RescueGame");
    EXPECT_EQ(rescued["board"][3], "........") << rescued["board"].dump();
    EXPECT_TRUE(rescued["gameOver"].is_null());

    const Json end = ReadJson(dir / "end.json");
    EXPECT_EQ(end["gameOver"], "GRID_FILLED");
    EXPECT_EQ(end["screenStack"].back(), "GameOver") << end["screenStack"].dump();
    EXPECT_EQ(end["gameOverId"], 1);
    const int score = end["score"].get<int>();
    EXPECT_GT(score, 150);
    EXPECT_EQ(end["bestScore"]["Classic"], score);
    const auto& texts = end["texts"];
    const std::string panel = "Canvas/SafeArea/GameOver/Panel/";
    EXPECT_EQ(texts[panel + "txtGameOveTitle"], "No space left!");
    EXPECT_EQ(texts[panel + "txtBestScore"], texts[panel + "txtScore"]);
    EXPECT_FALSE(texts.contains("Canvas/SafeArea/RescueGame/Panel/txtTitle"))
        << "no second rescue in one game";
    // The game-over reward, one gem per cleared line, is in the balance.
    const int reward = std::stoi(texts[panel + "rewardPanel/txtReward"].get<std::string>());
    EXPECT_EQ(reward, end["linesCleared"].get<int>());
    EXPECT_EQ(end["gems"], 100 - price + reward);
}

// A run killed while the rescue offer shows loses nothing: the restart offers the rescue again
// on the same board, or, where the settings allow no rescue any more, records the results.
TEST(EndOfGameScript, AKillOnTheRescueOfferKeepsTheGameOrItsResults) {
    for (const bool rescueStillAllowed : {true, false}) {
        SCOPED_TRACE(rescueStillAllowed ? "the offer again" : "the results recorded");
        TempFolder folder;
        const fs::path dir = folder.Path();
        SeedReturningPlayer(dir / "data");
        const fs::path assets = dir / "assets";
        fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
        {
            auto store = Engine::PreferenceStore::OpenFile(dir / "data");
            store->SetString("gameProgress_Classic", NearlyFullGame());
            store->SetInt("bestScore_Classic", 50);
        }
        const auto run = [&](const Json& script, std::chrono::milliseconds timeout) {
            std::ofstream(dir / "script.json") << script.dump(2);
            return RunHeadless(
                {"--seed", "5", "--assets", assets.string(), "--data-dir", (dir / "data").string(),
                 "--script", (dir / "script.json").string()},
                timeout);
        };
        const auto dump = [&](const char* name) { return (dir / name).string(); };
        // The board fills, the offer shows, and the run waits there until it is killed.
        const RunResult killed =
            run(Json::array({
                    {{"wait", 0.5}},
                    {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
                    {{"wait", 1.2}},
                    {{"drop", {{"tray", 0}, {"cell", {0, 1}}}}},
                    {{"wait", 2.3}},
                    {{"dump", dump("offer.json")}},
                    {{"wait", 1e7}},
                }),
                std::chrono::seconds(4));
        ASSERT_TRUE(killed.timedOut) << killed.output;
        ASSERT_TRUE(fs::exists(dir / "offer.json")) << "the run was killed before the offer";
        const Json offer = ReadJson(dir / "offer.json");
        ASSERT_EQ(offer["screenStack"].back(), "RescueGame");
        const int score = offer["score"].get<int>();
        ASSERT_GT(score, 50);

        if (!rescueStillAllowed) {
            Json settings = ReadJson(assets / "GamePlaySettings.json");
            settings["classicModeSettings"]["allowRescueGame"] = false;
            std::ofstream(assets / "GamePlaySettings.json") << settings.dump(2);
        }
        // The banner again, then the offer or the game over.
        const RunResult restarted =
            run(Json::array({
                    {{"wait", 0.5}},
                    {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
                    {{"wait", 3.0}},
                    {{"dump", dump("restart.json")}},
                    {{"quit", true}},
                }),
                std::chrono::minutes(2));
        ASSERT_EQ(restarted.status, 0) << restarted.output;
        const Json restart = ReadJson(dir / "restart.json");
        EXPECT_EQ(restart["board"], offer["board"]);
        EXPECT_EQ(restart["score"], score);
        EXPECT_EQ(restart["gameOver"], "GRID_FILLED");
        if (rescueStillAllowed) {
            EXPECT_EQ(restart["screenStack"].back(), "RescueGame") << restart["screenStack"].dump();
            EXPECT_TRUE(restart["storedGame"].get<bool>());
            EXPECT_EQ(restart["bestScore"]["Classic"], 50);
        } else {
            EXPECT_EQ(restart["screenStack"].back(), "GameOver") << restart["screenStack"].dump();
            EXPECT_FALSE(restart["storedGame"].get<bool>());
            EXPECT_EQ(restart["bestScore"]["Classic"], score);
            EXPECT_EQ(restart["gameOverId"], 1);
        }
    }
}
