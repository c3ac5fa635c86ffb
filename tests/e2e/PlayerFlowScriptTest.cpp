#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "platform/sdl/DesktopDevice.h"
#include "support/DesignFlow.h"
#include "support/HeadlessScript.h"
#include "support/NearlyFullGame.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

// The flow between the games through the executable, as shipped and with the settings of the
// first design: the way into the first game, the popups of a launch, and the moment of the
// interstitial after a finished game.
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using namespace HeadlessScript;

constexpr const char* kPlay = "Canvas/SafeArea/HomeScreen/PlayButton";
constexpr const char* kRewardClose = "Canvas/SafeArea/DailyRewardScreen/Panel/Close";

class PlayerFlowScript : public ::testing::TestWithParam<bool> {
protected:
    TempFolder folder;
    fs::path dir = folder.Path();
    fs::path assets = dir / "assets";
    Json app;
    Json ads;

    PlayerFlowScript() {
        fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
        DealOnlySquares(assets);
        Json network = ReadJson(assets / "HouseAdNetwork.json");
        network["loadSecondsMin"] = 0.2;
        network["loadSecondsMax"] = 0.4;
        WriteJson(assets / "HouseAdNetwork.json", network);
        if (Design())
            UseDesignFlow(assets);
        app = ReadJson(assets / "AppSettings.json");
        ads = ReadJson(assets / "AdSettings.json");
    }

    bool Design() const { return GetParam(); }
    std::string Dump(const char* name) const { return (dir / name).string(); }
    Json Read(const char* name) const { return ReadJson(dir / name); }
    void Run(const Json& script) const {
        const RunResult run = RunGame(dir, assets, script, kSmall);
        ASSERT_EQ(run.status, 0) << run.output;
    }
    // A returning player whose stored Classic game ends with its next drop, after the given
    // number of finished games.
    void SeedGameOneDropFromItsEnd(int finishedGames) const {
        SeedReturningPlayer(dir / "data");
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetString("gameProgress_Classic", NearlyFullGame());
        store->SetInt("gameOverId", finishedGames);
    }
    // Continues that game, makes the last drop and declines the rescue; then the given steps.
    static Json EndTheGame(std::initializer_list<Json> then) {
        Json steps = Json::array({
            {{"wait", 0.5}},
            {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/ClassicMode"}}}},
            {{"wait", 1.2}},
            {{"drop", {{"tray", 0}, {"cell", {0, 1}}}}},
            {{"wait", 2.3}},
            {{"tap", {{"object", kRescueClose}}}},
        });
        for (const Json& step : then)
            steps.push_back(step);
        return steps;
    }
};

// A first start: the daily reward, closed, then "Play": the tutorial as shipped, the mode
// selection as first designed.
TEST_P(PlayerFlowScript, AFirstStartReachesTheTutorialInTwoTaps) {
    Json play = ReadJson(assets / "GamePlaySettings.json");
    play["tutorialModeSettings"]["modeEnabled"] = true;
    WriteJson(assets / "GamePlaySettings.json", play);
    Run(Json::array({
        {{"wait", 1.0}},
        {{"dump", Dump("reward.json")}},
        {{"tap", {{"object", kRewardClose}}}},
        {{"wait", 0.5}},
        {{"tap", {{"object", kPlay}}}},
        {{"wait", 0.5}},
        {{"dump", Dump("play.json")}},
        {{"quit", true}},
    }));
    EXPECT_EQ(Read("reward.json")["screenStack"], Json({"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(Read("play.json")["screenStack"],
              Design() ? Json({"HomeScreen", "SelectMode"}) : Json({"TutorialScreen"}));
}

// A launch that is both a reward day and a launch the review prompt is listed for, by a player
// who has finished games: one popup as shipped, the reward then the prompt as first designed.
TEST_P(PlayerFlowScript, ARewardDayShowsOnePopup) {
    const std::string moments = app["reviewPopupAppLaunchCount"].get<std::string>();
    const int launch = std::stoi(moments.substr(0, moments.find(',')));
    {
        fs::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenFile(dir / "data");
        store->SetInt("tutorialShown", 1);
        store->SetInt("currentSessionCount", launch - 1);
        store->SetInt("gameOverId", 10);
        store->SetInt("lastRewardDay", 1);
        const auto now = Engine::DesktopDevice().Now();
        const auto yesterday = Engine::LocalDateTime::FromUtcTicks(
            now.utcTicks - Engine::LocalDateTime::kTicksPerDay, now.offsetSeconds);
        store->SetString("lastRewardCollectionDate", Engine::StoredDateTime::ToText(yesterday));
    }
    Run(Json::array({
        {{"wait", 3.5}},
        {{"dump", Dump("reward.json")}},
        {{"tap", {{"object", kRewardClose}}}},
        {{"wait", 0.6}},
        {{"dump", Dump("after.json")}},
        {{"quit", true}},
    }));
    const Json reward = Read("reward.json");
    EXPECT_EQ(reward["screenStack"], Json({"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(Read("after.json")["screenStack"],
              Design() ? Json({"HomeScreen", "ReviewAppScreen"}) : Json({"HomeScreen"}));
}

// A stored game, finished: the summary shows first, and the game's interstitial comes as the
// player leaves it by Replay (as shipped) or half a second into it (as first designed). The
// stored count makes this game the first that earns one.
TEST_P(PlayerFlowScript, GameOverShowsTheSummaryBeforeAnyAdvert) {
    const int first = Design() ? 1 : ads["interstitialFirstGame"].get<int>();
    SeedGameOneDropFromItsEnd(first - 1);
    Run(EndTheGame({
        {{"wait", 0.2}},
        {{"dump", Dump("summary.json")}},
        {{"wait", 1.0}},
        {{"dump", Dump("later.json")}},
        {{"wait", 2.0}},
        {{"tap", {{"object", kReplay}}}},
        {{"wait", 0.5}},
        {{"dump", Dump("left.json")}},
        {{"quit", true}},
    }));
    const Json summary = Read("summary.json");
    EXPECT_EQ(summary["screenStack"].back(), "GameOver");
    EXPECT_TRUE(summary["advert"].is_null()) << "the score comes first";
    const Json later = Read("later.json");
    if (Design()) {
        ASSERT_TRUE(later["advert"].is_object()) << later.dump();
        EXPECT_EQ(later["advert"]["kind"], "interstitial");
    } else {
        EXPECT_TRUE(later["advert"].is_null()) << "nothing covers the summary";
        const Json left = Read("left.json");
        ASSERT_TRUE(left["advert"].is_object()) << left.dump();
        EXPECT_EQ(left["advert"]["kind"], "interstitial");
    }
}

// The game before the first that earns an interstitial shows none, on leaving either.
TEST_P(PlayerFlowScript, TheFirstGamesShowNoInterstitial) {
    if (Design())
        GTEST_SKIP() << "as first designed, every game earns one";
    SeedGameOneDropFromItsEnd(ads["interstitialFirstGame"].get<int>() - 2);
    Run(EndTheGame({
        {{"wait", 3.0}},
        {{"tap", {{"object", kReplay}}}},
        {{"wait", 0.5}},
        {{"dump", Dump("left.json")}},
        {{"quit", true}},
    }));
    EXPECT_TRUE(Read("left.json")["advert"].is_null());
}

// Offline, nothing asked for a video: no toast as shipped; the background load's failure toast
// as first designed.
TEST_P(PlayerFlowScript, OfflineNoToastComesUnasked) {
    SeedReturningPlayer(dir / "data");
    const RunResult run = RunGame(dir, assets,
                                  Json::array({
                                      {{"wait", 0.8}},
                                      {{"dump", Dump("home.json")}},
                                      {{"quit", true}},
                                  }),
                                  {"--size", "270x480", "--offline"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Read("home.json")["toast"].is_null(), !Design()) << Read("home.json")["toast"];
}

INSTANTIATE_TEST_SUITE_P(Flows, PlayerFlowScript, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Design" : "Shipped"; });

}  // namespace
