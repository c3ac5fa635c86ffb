#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/sdl/DesktopDevice.h"
#include "profile/DailyChallenge.h"
#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* kOpen = "Canvas/SafeArea/HomeScreen/DailyChallenge";
const char* kPlay = "Canvas/SafeArea/DailyChallengeScreen/Panel/Play";

// A returning player's run of the game with its own seed: the challenge's screen from home and,
// when asked, today's challenge, then the state dump.
Json PlayToday(const fs::path& dir, const std::string& seed, bool play = true) {
    fs::create_directories(dir);
    if (!fs::exists(dir / "data"))
        SeedReturningPlayer(dir / "data");
    Json script = Json::array({{{"wait", 0.5}}, {{"tap", {{"object", kOpen}}}}, {{"wait", 0.6}}});
    if (play)
        script.push_back({{"tap", {{"object", kPlay}}}});
    script.push_back({{"wait", 1.5}});
    script.push_back({{"quit", true}});
    std::ofstream(dir / "script.json") << script.dump();
    const RunResult run =
        RunHeadless({"--seed", seed, "--data-dir", (dir / "data").string(), "--script",
                     (dir / "script.json").string(), "--dump-state", (dir / "dump.json").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    return Json::parse(ReadAll(dir / "dump.json"), nullptr, false);
}

int Today() {
    return Tessera::DailyChallenge::DayOf(Engine::DesktopDevice().Now());
}

}  // namespace

TEST(DailyChallengeRun, TwoPlayersWithRunsOfTheirOwnAreDealtTheSameChallenge) {
    TempFolder folder;
    const int day = Today();
    const Json first = PlayToday(folder.Path() / "one", "11");
    const Json second = PlayToday(folder.Path() / "two", "9876");
    if (Today() != day)
        GTEST_SKIP() << "midnight passed during the runs";
    ASSERT_TRUE(first.is_object() && second.is_object());
    EXPECT_EQ(first["mode"], "Daily");
    EXPECT_EQ(second["mode"], "Daily");
    EXPECT_EQ(first["tray"], second["tray"]);
}

TEST(DailyChallengeRun, AClockSetBackBeforeTheLastChallengeOpensNoGame) {
    TempFolder folder;
    const fs::path dir = folder.Path() / "back";
    fs::create_directories(dir);
    SeedReturningPlayer(dir / "data");
    // The last challenge was started on a day after today's date, as after a clock set back.
    Engine::PreferenceStore::OpenFile(dir / "data")
        ->SetInt(Tessera::DailyChallenge::kLastDayKey,
                 Tessera::DailyChallenge::AddDays(Today(), 2));
    const Json dump = PlayToday(dir, "5", false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["screenStack"].back(), "DailyChallengeScreen");
    EXPECT_FALSE(dump["storedGame"].get<bool>());
    EXPECT_TRUE(dump["texts"].contains("Canvas/SafeArea/DailyChallengeScreen/Panel/Status"));
    EXPECT_FALSE(dump["texts"].contains("Canvas/SafeArea/DailyChallengeScreen/Panel/Play/Label"));
}
