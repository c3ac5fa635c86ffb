#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/LocalDateTime.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/DesktopDevice.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game on the folder's data with the script; the dumps land beside it.
void RunGame(const std::filesystem::path& dir, const std::string& name, const Json& script) {
    const auto scriptFile = dir / (name + ".json");
    std::ofstream(scriptFile) << script.dump(2);
    const std::string command = "'" QUADRIX_BINARY_DIR "/quadrix' --headless --data-dir '" +
                                (dir / "data").string() + "' --script '" + scriptFile.string() +
                                "' > '" + (dir / (name + ".txt")).string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadAll(dir / (name + ".txt"));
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

    const Json offered = Dump(dir, "offered.json");
    EXPECT_EQ(offered["screenStack"], Json({"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(offered["gems"], 250) << "240 to start with and 10 for day 1";
    EXPECT_EQ(Dump(dir, "closed.json")["screenStack"], Json({"HomeScreen"}));
    const Json again = Dump(dir, "again.json");
    EXPECT_EQ(again["screenStack"], Json({"HomeScreen"}));
    EXPECT_EQ(again["gems"], 250);

    auto store = Engine::PreferenceStore::OpenFile(dir / "data");
    EXPECT_EQ(store->GetInt("currentSessionCount"), 2);
    EXPECT_EQ(store->GetInt("lastRewardDay"), 1);
    EXPECT_TRUE(store->HasKey("lastAccessedDate")) << "stored when the app quit";
}
