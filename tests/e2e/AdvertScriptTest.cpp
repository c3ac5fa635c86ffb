#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/PreferenceStore.h"
#include "support/DesignFlow.h"
#include "support/HeadlessScript.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

// Adverts through the executable: the house network's videos pay a rescue when watched to the
// end, the offline device gets the toasts and no rescue, and interstitials after finished
// games keep the designers' interval.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace HeadlessScript;

constexpr const char* kRescueAds = "Canvas/SafeArea/RescueGame/Panel/BtnRescueWithAds";
constexpr const char* kAdvertClose = "Canvas/Adverts/AdvertCard/Close";

// The toast texts of the English secondary table.
std::map<std::string, std::string> ToastTexts(const fs::path& assets) {
    std::map<std::string, std::string> out;
    std::istringstream lines(ReadAll(assets / "language" / "English.txt"));
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.rfind('=');
        if (eq != std::string::npos)
            out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

class AdvertScript : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path dir = folder.Path();
    fs::path assets = dir / "assets";
    Json network;
    Json adSettings;

    AdvertScript() {
        SeedReturningPlayer(dir / "data");
        fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
        DealOnlySquares(assets);
        // Quick loads and a short video keep the runs short; the paths are the shipped ones.
        network = ReadJson(assets / "HouseAdNetwork.json");
        network["loadSecondsMin"] = 0.2;
        network["loadSecondsMax"] = 0.4;
        network["rewardedSeconds"] = 3;
        network["interstitialSeconds"] = 3;
        network["interstitialClosableAfterSeconds"] = 1;
        WriteJson(assets / "HouseAdNetwork.json", network);
        // These runs follow the advert flow as first designed.
        UseDesignFlow(assets);
        adSettings = ReadJson(assets / "AdSettings.json");
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetString("gameProgress_Classic", NearlyFullGame());
        store->SetInt("currentBalance", 100);
    }

    std::string Dump(const char* name) const { return (dir / name).string(); }
    Json Read(const char* name) const { return ReadJson(dir / name); }

    // From the home screen to the rescue offer of the stored game.
    Json ToTheRescueOffer() const {
        return Json::array({
            {{"wait", 0.5}},
            {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
            {{"wait", 1.2}},
            {{"drop", {{"tray", 0}, {"cell", {0, 1}}}}},
            {{"wait", 2.3}},
        });
    }
};

TEST_F(AdvertScript, AVideoWatchedToItsEndPaysTheRescue) {
    const double video = network["rewardedSeconds"].get<double>();
    Json script = ToTheRescueOffer();
    for (const Json& step : Json::array({
             {{"dump", Dump("offer.json")}},
             {{"tap", {{"object", kRescueAds}}}},
             {{"wait", 0.5}},
             {{"dump", Dump("watching.json")}},
             {{"screenshot", Dump("watching.png")}},
             {{"wait", video}},
             {{"dump", Dump("watched.json")}},
             {{"tap", {{"object", kAdvertClose}}}},
             {{"wait", 1.5}},
             {{"dump", Dump("after.json")}},
             {{"quit", true}},
         }))
        script.push_back(step);
    const RunResult run = RunGame(dir, assets, script, kSmall);
    ASSERT_EQ(run.status, 0) << run.output;

    const Json offer = Read("offer.json");
    EXPECT_EQ(offer["screenStack"].back(), "RescueGame");
    EXPECT_TRUE(offer["advert"].is_null()) << "the video was preloaded, nothing is shown yet";

    const Json watching = Read("watching.json");
    ASSERT_TRUE(watching["advert"].is_object()) << watching["advert"].dump();
    EXPECT_EQ(watching["advert"]["kind"], "rewarded");
    EXPECT_FALSE(watching["advert"]["canClose"].get<bool>());
    EXPECT_GT(watching["advert"]["secondsLeft"].get<int>(), 0);
    EXPECT_TRUE(watching["gameOver"] == "GRID_FILLED") << "no rescue before the video ends";

    const Json watched = Read("watched.json");
    ASSERT_TRUE(watched["advert"].is_object());
    EXPECT_TRUE(watched["advert"]["canClose"].get<bool>());
    EXPECT_EQ(watched["advert"]["secondsLeft"], 0);

    const Json after = Read("after.json");
    EXPECT_TRUE(after["advert"].is_null());
    EXPECT_NE(after["screenStack"].back(), "RescueGame");
    EXPECT_TRUE(after["gameOver"].is_null());
    EXPECT_EQ(after["board"][3], "........") << after["board"].dump();
    EXPECT_EQ(after["gems"], 100) << "the video, not gems, paid";
}

TEST_F(AdvertScript, OfflineTheToastsTellWhyAndNothingIsPaid) {
    const auto texts = ToastTexts(assets);
    const double load = network["loadSecondsMax"].get<double>();
    Json script = ToTheRescueOffer();
    // The offer's own availability check starts a load; it fails first, with its toast.
    for (const Json& step : Json::array({
             {{"wait", load + 0.5}},
             {{"dump", Dump("offer.json")}},
             {{"tap", {{"object", kRescueAds}}}},
             {{"wait", 0.1}},
             {{"dump", Dump("asked.json")}},
             {{"screenshot", Dump("asked.png")}},
             {{"wait", load + 0.5}},
             {{"dump", Dump("failed.json")}},
             {{"screenshot", Dump("failed.png")}},
             {{"quit", true}},
         }))
        script.push_back(step);
    std::vector<std::string> offline = kSmall;
    offline.push_back("--offline");
    const RunResult run = RunGame(dir, assets, script, offline);
    ASSERT_EQ(run.status, 0) << run.output;

    EXPECT_EQ(Read("offer.json")["toast"], texts.at("advertisementLoadFail,Please Check NetWork"));
    const Json asked = Read("asked.json");
    EXPECT_EQ(asked["toast"], texts.at("isloadingAdvertisement"));
    EXPECT_TRUE(asked["advert"].is_null());
    const Json failed = Read("failed.json");
    EXPECT_EQ(failed["toast"], texts.at("advertisementLoadFail,Please Check NetWork"));
    EXPECT_TRUE(failed["advert"].is_null());
    EXPECT_EQ(failed["screenStack"].back(), "RescueGame");
    EXPECT_EQ(failed["gameOver"], "GRID_FILLED");
    EXPECT_EQ(failed["gems"], 100);
}

// Three timed games run out of time one after the other. Game one ends: an interstitial. Game
// two ends inside the interval: none. Game three ends after it: an interstitial again.
TEST_F(AdvertScript, InterstitialsAfterFinishedGamesKeepTheInterval) {
    // An interval of its own keeps the run short: two games fit inside it, three do not.
    const int interval = 10;
    adSettings["delayBetweenIngerstitials"] = interval;
    WriteJson(assets / "AdSettings.json", adSettings);
    ASSERT_TRUE(adSettings["showInterstitialOnGameOver"].get<bool>());
    const double closable = network["interstitialClosableAfterSeconds"].get<double>();
    Json play = ReadJson(assets / "GamePlaySettings.json");
    play["initialTime"] = 2;
    play["moments"]["clockWaitsForTips"] = false;  // the first game's tips take no time off
    WriteJson(assets / "GamePlaySettings.json", play);
    // The clock, the reason banner and the rescue offer, declined; the game-over screen asks
    // for its interstitial 0.5 s after it opens.
    const Json runOut = Json::array({
        {{"wait", 2 + 1.2 + 2.3}},
        {{"tap", {{"object", kRescueClose}}}},
        {{"wait", 1.0}},
    });
    Json script = Json::array({
        {{"wait", 0.5}},
        {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/TimeMode"}}}},
    });
    auto add = [&script](const Json& steps) {
        for (const Json& s : steps)
            script.push_back(s);
    };
    add(runOut);
    add({{{"dump", Dump("first.json")}},
         {{"screenshot", Dump("first.png")}},
         {{"wait", closable}},
         {{"tap", {{"object", kAdvertClose}}}},
         {{"wait", 0.5}},
         {{"tap", {{"object", kReplay}}}}});
    add(runOut);
    add({{{"dump", Dump("second.json")}}, {{"tap", {{"object", kReplay}}}}, {{"wait", interval}}});
    add(runOut);
    add({{{"dump", Dump("third.json")}}, {{"quit", true}}});
    const RunResult run = RunGame(dir, assets, script, kSmall);
    ASSERT_EQ(run.status, 0) << run.output;

    const Json first = Read("first.json");
    EXPECT_EQ(first["screenStack"].back(), "GameOver");
    ASSERT_TRUE(first["advert"].is_object()) << first.dump();
    EXPECT_EQ(first["advert"]["kind"], "interstitial");
    const Json second = Read("second.json");
    EXPECT_EQ(second["screenStack"].back(), "GameOver") << second["board"].dump();
    EXPECT_TRUE(second["advert"].is_null()) << "inside the interval";
    const Json third = Read("third.json");
    EXPECT_EQ(third["screenStack"].back(), "GameOver");
    ASSERT_TRUE(third["advert"].is_object()) << third.dump();
    EXPECT_EQ(third["advert"]["kind"], "interstitial");
}

}  // namespace
