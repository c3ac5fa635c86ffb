#include <sys/wait.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Json Tap(const std::string& object) {
    return {{"tap", {{"object", object}}}};
}

// A seeded Classic game played from the home screen into its own folder; `out` gets every
// dump and screenshot of the run. Returns the exit status with the output for the message.
std::pair<int, std::string> Play(const fs::path& out, const std::string& extraArgs) {
    fs::create_directories(out);
    SeedReturningPlayer(out / "data");
    const auto file = [&](const char* name) { return (out / name).string(); };
    const Json script = Json::array({
        {{"wait", 0.5}},
        {{"dump", file("home.json")}},
        Tap("Canvas/SafeArea/HomeScreen/ClassicMode"),
        {{"wait", 1.2}},
        {{"drop", {{"tray", 0}, {"cell", {0, 0}}}}},
        {{"wait", 0.3}},
        {{"screenshot", file("mid.png")}},
        {{"drop", {{"tray", 1}, {"cell", {4, 4}}}}},
        {{"wait", 0.1}},
        {{"dump", file("dropped.json")}},
        {{"drop", {{"tray", 2}, {"cell", {6, 0}}}}},
        {{"wait", 1.5}},
        {{"dump", file("refilled.json")}},
        Tap("Canvas/SafeArea/GameScreen/PauseButton"),
        {{"wait", 0.5}},
        {{"dump", file("paused.json")}},
        {{"quit", true}},
    });
    std::ofstream(out / "script.json") << script.dump(2);
    const std::string command = "'" QUADRIX_BINARY_DIR "/quadrix' --headless --seed 11 " +
                                extraArgs + " --data-dir '" + (out / "data").string() +
                                "' --script '" + file("script.json") + "' --dump-state '" +
                                file("end.json") + "' > '" + file("output.txt") + "' 2>&1";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out / "output.txt")};
}

}  // namespace

// Headless runs draw only the frames a screenshot needs; skipping the others must leave the
// logic, the game time and every dump exactly as a run that draws every frame.
TEST(UndrawnRun, DumpsAndScreenshotsMatchARunThatDrawsEveryFrame) {
    TempFolder folder;
    const fs::path drawn = folder.Path() / "drawn";
    const fs::path undrawn = folder.Path() / "undrawn";
    const auto [drawnStatus, drawnOutput] = Play(drawn, "--draw-every-frame");
    ASSERT_EQ(drawnStatus, 0) << drawnOutput;
    const auto [undrawnStatus, undrawnOutput] = Play(undrawn, "");
    ASSERT_EQ(undrawnStatus, 0) << undrawnOutput;

    for (const char* name :
         {"home.json", "dropped.json", "refilled.json", "paused.json", "end.json"}) {
        const std::string a = ReadAll(drawn / name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadAll(undrawn / name)) << name;
    }
    const Json dropped = Json::parse(ReadAll(drawn / "dropped.json"));
    EXPECT_EQ(dropped["mode"], "Classic");
    EXPECT_GT(dropped["score"].get<int>(), 0) << "the drops landed";
    const std::string png = ReadAll(drawn / "mid.png");
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(png, ReadAll(undrawn / "mid.png")) << "a screenshot step draws its frame";
}
