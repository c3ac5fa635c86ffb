#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/LocalDateTime.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/DesktopDevice.h"
#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the game on the folder's data with the script; the dumps land beside it.
void RunGame(const std::filesystem::path& dir, const std::string& name, const Json& script) {
    const auto scriptFile = dir / (name + ".json");
    std::ofstream(scriptFile) << script.dump(2);
    const RunResult run =
        RunHeadless({"--data-dir", (dir / "data").string(), "--script", scriptFile.string()});
    ASSERT_EQ(run.status, 0) << run.output;
}

Json Dump(const std::filesystem::path& dir, const std::string& name) {
    return Json::parse(ReadAll(dir / name));
}

}  // namespace

// A fresh install pays day 1 over the home screen; starting again the same day shows nothing,
// and the stored sessions count both starts.
TEST(DailyRewardRun, TheFirstStartPaysDayOneAndTheSecondStartThatDayShowsNothing) {
    TempFolder folder;
    const auto dir = folder.Path();
    const auto at = [&](const char* name) { return (dir / name).string(); };
    const auto today = Engine::DesktopDevice().Now();

    RunGame(dir, "first",
            Json::array({
                {{"wait", 1.7}},
                {{"dump", at("offered.json")}},
                {{"tap", {{"object", "Canvas/SafeArea/DailyRewardScreen/Panel/Close"}}}},
                {{"wait", 0.5}},
                {{"dump", at("closed.json")}},
                {{"quit", true}},
            }));
    RunGame(dir, "second",
            Json::array({{{"wait", 1.0}}, {{"dump", at("again.json")}}, {{"quit", true}}}));
    if (Engine::LocalDateTime::DaysBetween(today, Engine::DesktopDevice().Now()) != 0)
        GTEST_SKIP() << "midnight passed during the runs: the second start was a new day";

    // The settings' starting balance and their reward for day 1.
    const Json settings = Json::parse(ReadAll(QUADRIX_SOURCE_DIR "/assets/AppSettings.json"));
    const int paid = settings["defaultGemsAmount"].get<int>() +
                     settings["dailyRewardsSettings"]["allDayRewards"][0].get<int>();
    const Json offered = Dump(dir, "offered.json");
    EXPECT_EQ(offered["screenStack"], Json({"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(offered["gems"], paid);
    EXPECT_EQ(Dump(dir, "closed.json")["screenStack"], Json({"HomeScreen"}));
    const Json again = Dump(dir, "again.json");
    EXPECT_EQ(again["screenStack"], Json({"HomeScreen"}));
    EXPECT_EQ(again["gems"], paid);

    auto store = Engine::PreferenceStore::OpenFile(dir / "data");
    EXPECT_EQ(store->GetInt("currentSessionCount"), 2);
    EXPECT_EQ(store->GetInt("lastRewardDay"), 1);
    EXPECT_TRUE(store->HasKey("lastAccessedDate")) << "stored when the app quit";
}

// The continue button is held for its first 3 s, so a tap before then leaves the reward open;
// the same tap through the pointer closes it once the hold is over.
TEST(DailyRewardRun, ContinueClosesTheRewardOnceItsFirstThreeSecondsHavePassed) {
    TempFolder folder;
    const auto dir = folder.Path();
    const auto at = [&](const char* name) { return (dir / name).string(); };
    const Json tapContinue = {
        {"tap", {{"object", "Canvas/SafeArea/DailyRewardScreen/Panel/Continue"}}}};

    // The reward opens half a second after the start, with the session count.
    RunGame(dir, "first",
            Json::array({
                {{"wait", 1.7}},
                tapContinue,
                {{"wait", 0.5}},
                {{"dump", at("held.json")}},
                {{"wait", 2.0}},
                tapContinue,
                {{"wait", 0.5}},
                {{"dump", at("closed.json")}},
                {{"quit", true}},
            }));
    EXPECT_EQ(Dump(dir, "held.json")["screenStack"], Json({"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(Dump(dir, "closed.json")["screenStack"], Json({"HomeScreen"}));
}
