/*
 * Plays one seeded script twice with different --draw arguments and requires byte-identical dumps
 * and screenshots. Each run gets its own folder with its own player data, so neither can see what
 * the other saved. RunScript turns the steps into a file, starts the game and hands back its exit
 * status and output, which the tests check before they read any result. The first test sets the
 * default drawing against every frame in a Classic game; the second sets drawing on change against
 * every frame, from the daily reward through the option screens to a paused and resumed game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The nested braces become JSON objects because each inner list is a string followed by a value:
// {"tap": {"object": "..."}}.
Json Tap(const std::string& object) {
    return {{"tap", {{"object", object}}}};
}

// Runs the script, seeded, headless, into its own folder `out`, which gets every dump and
// screenshot of the run (the script names them by file name) and the end state.
std::pair<int, std::string> RunScript(const fs::path& out, Json script,
                                      std::vector<std::string> drawArgs) {
    // The script is taken by value, so only this copy gets full paths. The caller's script keeps
    // its bare names and can be run again into another folder.
    for (Json& step : script) {
        for (const char* key : {"screenshot", "dump"})
            if (step.contains(key))
                step[key] = (out / step[key].get<std::string>()).string();
    }
    // The stream creates the file but no folders, so `out` has to exist by now.
    std::ofstream(out / "script.json") << script.dump(2);
    std::vector<std::string> args = {"--seed",       "11",
                                     "--size",       "270x480",
                                     "--data-dir",   (out / "data").string(),
                                     "--script",     (out / "script.json").string(),
                                     "--dump-state", (out / "end.json").string()};
    // With an empty list the game gets no --draw at all, which is how the default is tested.
    args.insert(args.end(), drawArgs.begin(), drawArgs.end());
    const RunResult r = RunHeadless(args);
    return {r.status, r.output};
}

// A Classic game played from the home screen by a returning player.
std::pair<int, std::string> Play(const fs::path& out, std::vector<std::string> drawArgs) {
    fs::create_directories(out);
    SeedReturningPlayer(out / "data");
    // The three drops use tray slots 0, 1 and 2 once each, so refilled.json is taken after the
    // whole tray has been played. The short waits of 0.3 s and 0.1 s put mid.png and dropped.json
    // soon after a drop, and the longer ones come before the later dumps.
    const Json script = Json::array({
        {{"wait", 0.5}},
        {{"dump", "home.json"}},
        Tap("Canvas/SafeArea/HomeScreen/ClassicMode"),
        {{"wait", 1.2}},
        {{"drop", {{"tray", 0}, {"cell", {0, 0}}}}},
        {{"wait", 0.3}},
        {{"screenshot", "mid.png"}},
        {{"drop", {{"tray", 1}, {"cell", {4, 4}}}}},
        {{"wait", 0.1}},
        {{"dump", "dropped.json"}},
        {{"drop", {{"tray", 2}, {"cell", {6, 0}}}}},
        {{"wait", 1.5}},
        {{"dump", "refilled.json"}},
        Tap("Canvas/SafeArea/GamePlay/PauseButton"),
        {{"wait", 0.5}},
        {{"dump", "paused.json"}},
        {{"quit", true}},
    });
    return RunScript(out, script, std::move(drawArgs));
}

}  // namespace

// Headless runs draw only the frames a screenshot needs; skipping the others must leave the
// logic, the game time and every dump exactly as a run that draws every frame.
TEST(DrawnFrames, AnUndrawnRunDumpsAndScreenshotsAsARunThatDrawsEveryFrame) {
    TempFolder folder;
    const fs::path drawn = folder.Path() / "drawn";
    const fs::path undrawn = folder.Path() / "undrawn";
    const auto [drawnStatus, drawnOutput] = Play(drawn, {"--draw", "every"});
    ASSERT_EQ(drawnStatus, 0) << drawnOutput;
    const auto [undrawnStatus, undrawnOutput] = Play(undrawn, {});
    ASSERT_EQ(undrawnStatus, 0) << undrawnOutput;

    for (const char* name :
         {"home.json", "dropped.json", "refilled.json", "paused.json", "end.json"}) {
        const std::string a = ReadAll(drawn / name);
        // Two empty texts would compare equal, so one side has to be shown to hold something
        // first.
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadAll(undrawn / name)) << name;
    }
    // Two runs in which no drop landed would also match each other. The mode and the score show
    // that the compared states come from a game that was really played.
    const Json dropped = Json::parse(ReadAll(drawn / "dropped.json"));
    EXPECT_EQ(dropped["mode"], "Classic");
    EXPECT_GT(dropped["score"].get<int>(), 0) << "the drops landed";
    const std::string png = ReadAll(drawn / "mid.png");
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png, ReadAll(undrawn / "mid.png")) << "a screenshot step draws its frame";
}

// A window draws a frame only when something visible changed, and otherwise keeps showing the
// last one. Every screen, opened, animating and settled, must look exactly as a full repaint
// of every frame shows it.
TEST(DrawnFrames, EveryScreenDrawnOnChangeMatchesAFullRepaintOfEveryFrame) {
    const std::string home = "Canvas/SafeArea/HomeScreen/";
    Json script = Json::array({
        {{"wait", 0.6}},
        {{"screenshot", "daily.png"}},
        {{"wait", 2.5}},
        Tap("Canvas/SafeArea/DailyRewardScreen/Panel/Close"),
        {{"wait", 0.3}},
        {{"screenshot", "closing.png"}},
        {{"wait", 1.0}},
        {{"screenshot", "home.png"}},
    });
    // Each pair is a button on the home screen and the screen it opens. The screen's name serves
    // both as part of the object path of its Close button and as the file name, so {"ShopButton",
    // "Shop"} gives Shop-opening.png and Shop.png. The names have to match the game's objects
    // letter for letter.
    for (const auto& [button, screen] : {std::pair{"SettingsButton", "Settings"},
                                         {"ShopButton", "Shop"},
                                         {"LanguageButton", "SelectLangauge"},
                                         {"ThemeButton", "SelectTheme"}}) {
        script.push_back(Tap(home + "OptionPanel/" + button));
        // The first picture is taken 0.15 s after the tap and the second 1.0 s later, to compare
        // the screen both on its way in and at rest.
        script.push_back({{"wait", 0.15}});
        script.push_back({{"screenshot", std::string(screen) + "-opening.png"}});
        script.push_back({{"wait", 1.0}});
        script.push_back({{"screenshot", std::string(screen) + ".png"}});
        script.push_back(Tap("Canvas/SafeArea/" + std::string(screen) + "/Panel/Close"));
        // The next button is on the home screen, so the closing screen gets a second to leave
        // before it is tapped.
        script.push_back({{"wait", 1.0}});
    }
    // These steps are appended one by one because push_back with the whole array would nest it as
    // a single step. They come last since they end with "quit".
    for (const Json& step : Json::array({
             Tap(home + "ClassicMode"),
             {{"wait", 0.2}},
             {{"screenshot", "entering.png"}},
             {{"wait", 1.5}},
             {{"screenshot", "game.png"}},
             {{"drop", {{"tray", 0}, {"cell", {3, 3}}}}},
             {{"wait", 0.1}},
             {{"screenshot", "dropping.png"}},
             {{"wait", 1.5}},
             {{"screenshot", "dropped.png"}},
             Tap("Canvas/SafeArea/GamePlay/PauseButton"),
             {{"wait", 1.0}},
             {{"screenshot", "pause.png"}},
             {{"key", "back"}},
             {{"wait", 1.0}},
             {{"screenshot", "resumed.png"}},
             {{"quit", true}},
         }))
        script.push_back(step);

    TempFolder folder;
    const fs::path every = folder.Path() / "every";
    const fs::path changed = folder.Path() / "changed";
    // Both runs need the same starting data, or a difference in the pictures could come from the
    // player's state and not from the drawing.
    for (const fs::path& out : {every, changed})
        SeedTutorialSeen(out / "data");
    const auto [everyStatus, everyOutput] = RunScript(every, script, {"--draw", "every"});
    ASSERT_EQ(everyStatus, 0) << everyOutput;
    const auto [changedStatus, changedOutput] = RunScript(changed, script, {"--draw", "changed"});
    ASSERT_EQ(changedStatus, 0) << changedOutput;
    // This is the caller's script with its bare names, so "game.png" can be looked up in both
    // folders. Walking the steps also means a screenshot added to the script is compared without a
    // second list.
    for (const Json& step : script) {
        if (!step.contains("screenshot"))
            continue;
        const std::string name = step["screenshot"];
        const std::string png = ReadAll(every / name);
        ASSERT_FALSE(png.empty()) << name;
        EXPECT_EQ(png, ReadAll(changed / name)) << name;
    }
    EXPECT_EQ(ReadAll(every / "end.json"), ReadAll(changed / "end.json"));
    // Parsing throws on an empty text, so an end state missing from both runs cannot pass as
    // equal.
    const Json end = Json::parse(ReadAll(changed / "end.json"));
    // A stack of GamePlay alone means the option screens were closed, the game was entered and the
    // back key ended the pause. A tap that missed could leave both runs equally wrong and still
    // matching.
    EXPECT_EQ(end["screenStack"], Json({"GamePlay"})) << "every tap reached its screen";
    EXPECT_GT(end["score"].get<int>(), 0);
}
