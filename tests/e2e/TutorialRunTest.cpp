/*
 * Plays the tutorial in a headless run on an empty data folder, then starts the game again on the
 * same folder to see that the tutorial stays away. RunGame writes a script, runs it and requires a
 * clean exit; the dumps of both runs are read afterwards. The runs use a private copy of the
 * assets, whose settings are changed before the first start. The second run relies on what the
 * first one stored.
 */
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

Json ReadJson(const std::filesystem::path& p) {
    return Json::parse(ReadAll(p));
}

// Runs the game on the folder's data and assets with the script; the dumps land beside it.
void RunGame(const std::filesystem::path& dir, const std::string& name, const Json& script) {
    // The name keeps the scripts of the two runs apart in the one folder.
    const auto scriptFile = dir / (name + ".json");
    std::ofstream(scriptFile) << script.dump(2);
    const RunResult run = RunHeadless({"--assets", (dir / "assets").string(), "--data-dir",
                                       (dir / "data").string(), "--script", scriptFile.string()});
    // A fatal check returns from this helper only, and the test itself goes on; such a check also
    // needs a function that returns void.
    ASSERT_EQ(run.status, 0) << run.output;
}

// Gives the five cells that a tutorial step should enable, as [row, column] pairs: true gives
// [0,2], [1,2] to [4,2], false gives [2,0], [2,1] to [2,4].
Json Line(bool column) {
    Json cells = Json::array();
    for (int i = 0; i < 5; ++i)
        cells.push_back(column ? Json{i, 2} : Json{2, i});
    return cells;
}

}  // namespace

// A fresh install: the daily reward closed, the Blast button opens the tutorial, which is
// played with drops to its popup; the popup's button starts a Blast game. The next start goes
// straight to the game. The tutorial is switched on and deals one long piece, so that one drop
// fills each line whatever the shipped list holds.
TEST(TutorialRun, AFreshInstallPlaysTheTutorialOnceThenTheChosenGame) {
    TempFolder folder;
    const auto dir = folder.Path();
    // The settings are rewritten below, so the test works on a copy and leaves the source tree as
    // it is.
    std::filesystem::copy(QUADRIX_SOURCE_DIR "/assets", dir / "assets",
                          std::filesystem::copy_options::recursive);
    Json settings = ReadJson(dir / "assets/GamePlaySettings.json");
    settings["tutorialModeSettings"]["modeEnabled"] = true;
    // The list is replaced, not extended, which leaves one shape to deal: five rows of one cell
    // each.
    settings["tutorialBlockShapes_1"] =
        Json::array({{{"blockShape", {{"name", "Five"}, {"rows", {"X", "X", "X", "X", "X"}}}},
                      {"blockSpriteTag", "B1"},
                      {"spawnProbability", 1}}});
    std::ofstream(dir / "assets/GamePlaySettings.json") << settings.dump(2);
    // Taken before the first run, to be compared with the date after the last one.
    const auto today = Engine::DesktopDevice().Now();
    const auto at = [&](const char* name) { return (dir / name).string(); };
    const Json blast = {{"tap", {{"object", "Canvas/SafeArea/HomeScreen/BlastMode"}}}};

    RunGame(dir, "first",
            Json::array({
                {{"wait", 1.7}},
                {{"tap", {{"object", "Canvas/SafeArea/DailyRewardScreen/Panel/Close"}}}},
                {{"wait", 0.5}},
                blast,
                {{"wait", 1.2}},
                {{"dump", at("column.json")}},
                {{"drop", {{"tray", 0}, {"cell", {0, 2}}}}},
                {{"wait", 1.5}},
                {{"dump", at("row.json")}},
                {{"drop", {{"tray", 0}, {"cell", {2, 0}}}}},
                {{"wait", 1.5}},
                {{"dump", at("popup.json")}},
                {{"tap",
                  {{"object",
                    "Canvas/SafeArea/TutorialScreen/TutorialCompletePopup/Panel/"
                    "BtnContinue"}}}},
                {{"wait", 1.0}},
                {{"dump", at("game.json")}},
                {{"quit", true}},
            }));
    // This script has no step to close the daily reward, since it was already shown today; that
    // holds only while the date stays the same.
    RunGame(dir, "second",
            Json::array({{{"wait", 1.0}},
                         blast,
                         {{"wait", 1.0}},
                         {{"dump", at("again.json")}},
                         {{"quit", true}}}));

    const Json column = ReadJson(dir / "column.json");
    EXPECT_EQ(column["screenStack"], Json({"TutorialScreen"}));
    // The step counts on with each drop: 1 for the column, 2 for the row, 3 once the popup is up.
    EXPECT_EQ(column["tutorial"]["step"], 1);
    EXPECT_EQ(column["tutorial"]["enabledCells"], Line(true));
    EXPECT_TRUE(column["tutorial"]["handShown"]);
    const Json row = ReadJson(dir / "row.json");
    EXPECT_EQ(row["tutorial"]["step"], 2);
    EXPECT_EQ(row["tutorial"]["enabledCells"], Line(false));
    EXPECT_EQ(row["tutorial"]["texts"][1], "");
    const Json popup = ReadJson(dir / "popup.json");
    EXPECT_EQ(popup["tutorial"]["step"], 3);
    EXPECT_TRUE(popup["tutorial"]["popupShown"]);
    const Json game = ReadJson(dir / "game.json");
    EXPECT_EQ(game["screenStack"], Json({"GamePlay"}));
    EXPECT_EQ(game["mode"], "Blast");
    // The tutorial entry of a dump is null once the tutorial screen is gone.
    EXPECT_TRUE(game["tutorial"].is_null());
    EXPECT_EQ(game["score"], 0) << "the tutorial scored nothing";

    // Opened only after both processes have ended, so it reads what they left on disk.
    auto store = Engine::PreferenceStore::OpenFile(dir / "data");
    EXPECT_EQ(store->GetInt("tutorialShown"), 1);
    // The checks above do not depend on the date and have already run; only those on the second
    // start are skipped.
    if (Engine::LocalDateTime::DaysBetween(today, Engine::DesktopDevice().Now()) != 0)
        GTEST_SKIP() << "midnight passed during the runs: a new day's reward covers the home";
    const Json again = ReadJson(dir / "again.json");
    EXPECT_EQ(again["screenStack"], Json({"GamePlay"}));
    EXPECT_EQ(again["mode"], "Blast");
    EXPECT_TRUE(again["tutorial"].is_null());
}
