#include <zlib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/Launcher.h"
#include "support/ReadAll.h"
#include "support/TempFolder.h"

namespace {

// Replaces an existing file and closes it before returning, so a process started next reads the
// whole text. The parent folder has to exist.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// Width, height and the number of distinct colours of an RGBA PNG written by the game.
struct PngInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // Stays 0 when the pixel data cannot be inflated, so a check for a minimum number of colours
    // fails then as well.
    std::size_t colours = 0;
};

PngInfo ReadPng(const std::string& bytes) {
    // PNG numbers are big-endian: the bytes 00 00 01 68 give 360. Each char goes through uint8_t
    // first, because a signed char of 0x80 or more would otherwise spread its sign bit over the
    // higher bytes.
    auto u32 = [&](std::size_t at) {
        return (std::uint32_t{static_cast<std::uint8_t>(bytes[at])} << 24) |
               (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 1])} << 16) |
               (std::uint32_t{static_cast<std::uint8_t>(bytes[at + 2])} << 8) |
               static_cast<std::uint8_t>(bytes[at + 3]);
    };
    PngInfo info;
    std::string idat;
    // The chunks start after the 8-byte signature. The condition makes sure that a chunk's length
    // and type, 8 bytes together, can still be read.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t size = u32(at);
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "IHDR") {
            info.width = u32(at + 8);
            info.height = u32(at + 12);
        } else if (type == "IDAT") {
            // A PNG may split its pixel data over several IDAT chunks that form one zlib stream,
            // so the parts are joined before they are inflated.
            idat += bytes.substr(at + 8, size);
        }
        // Length, type and checksum take 4 bytes each besides the data. The 13 bytes of IHDR at
        // offset 8 therefore put the next chunk at 33.
        at += 12 + size;
    }
    // Each row is one filter byte followed by 4 bytes per pixel. A 360 x 640 picture needs (360 *
    // 4 + 1) * 640 = 922240 bytes.
    std::vector<std::uint8_t> raw((info.width * 4 + 1) * info.height);
    // In and out: uncompress reads the buffer's capacity from it and writes back the size it
    // produced.
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()),
                   idat.size()) != Z_OK) {
        return info;
    }
    std::set<std::uint32_t> colours;
    for (std::uint32_t y = 0; y < info.height; ++y) {
        // The last + 1 steps over the row's filter byte; without it the four channels of each
        // pixel would be read shifted by one.
        const std::uint8_t* row = raw.data() + y * (info.width * 4 + 1) + 1;
        for (std::uint32_t x = 0; x < info.width; ++x) {
            const std::uint8_t* p = row + x * 4;
            colours.insert((std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
        }
    }
    info.colours = colours.size();
    return info;
}

}  // namespace

TEST(HeadlessRun, ScriptPlaysTakesScreenshotsAndDumpsIdenticallyEachRun) {
    TempFolder folder;
    const auto dir = folder.Path();
    WriteFile(dir / "script.json", R"([
        {"wait": 0.25},
        {"tap": {"object": "Canvas/Version"}},
        {"drag": {"from": [100, 100], "to": [300, 500], "seconds": 0.2}},
        {"key": "back"},
        {"screenshot": ")" + (dir / "a.png").string() +
                                       R"("},
        {"dump": ")" + (dir / "step.json").string() +
                                       R"("},
        {"wait": 0.1},
        {"quit": true}])");
    const std::vector<std::string> args = {
        "--data-dir", (dir / "data").string(),       "--seed", "7", "--size", "360x640",
        "--script",   (dir / "script.json").string()};
    std::vector<std::string> firstArgs = args;
    firstArgs.insert(firstArgs.end(), {"--screenshot", (dir / "end.png").string(), "--dump-state",
                                       (dir / "end.json").string()});
    const RunResult first = RunHeadless(firstArgs);
    ASSERT_EQ(first.status, 0) << first.output;
    std::filesystem::rename(dir / "a.png", dir / "first.png");
    const RunResult second = RunHeadless(args);
    ASSERT_EQ(second.status, 0) << second.output;

    const std::string png = ReadAll(dir / "first.png");
    EXPECT_EQ(png, ReadAll(dir / "a.png")) << "same seed and script, same pixels";
    const PngInfo info = ReadPng(png);
    EXPECT_EQ(info.width, 360u);
    EXPECT_EQ(info.height, 640u);
    EXPECT_GT(info.colours, 20u) << "a background gradient and a text, not a blank frame";
    EXPECT_EQ(ReadPng(ReadAll(dir / "end.png")).width, 360u);

    const auto step = nlohmann::json::parse(ReadAll(dir / "step.json"));
    EXPECT_NE(step["texts"]["Canvas/Version"].get<std::string>().find(QUADRIX_VERSION),
              std::string::npos);
    EXPECT_TRUE(step["screenStack"].is_array());
    const auto end = nlohmann::json::parse(ReadAll(dir / "end.json"));
    EXPECT_GT(end["frame"].get<int>(), step["frame"].get<int>());
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "preferences.db"));
    // The support framework's configuration file and daily log sit beside the preferences.
    EXPECT_EQ(ReadAll(dir / "data" / "config" / "AppConfig.txt"),
              ReadAll(QUADRIX_SOURCE_DIR "/assets/AppConfig.txt"));
    std::string logText;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data" / "log"))
        logText += ReadAll(entry.path());
    EXPECT_NE(logText.find("[DEBUG]: start....."), std::string::npos);
    EXPECT_NE(logText.find("InitConfig start tm:"), std::string::npos);
}

TEST(HeadlessRun, FaultsGiveTheirExitStatusAndSayWhy) {
    TempFolder folder;
    const auto dir = folder.Path();
    // The valid wait comes first so that the fault is in the second step, which the message counts
    // from zero as "step 1".
    WriteFile(dir / "bad-step.json", R"([{"wait": 0}, {"tap": {"object": "Canvas/Nowhere"}}])");
    WriteFile(dir / "bad-json.json", R"([{"wait": )");
    std::filesystem::create_directories(dir / "assets" / "sprites");
    // A number where the name should be text; the expected message points to it by its path inside
    // the JSON, /sprites/0/name.
    WriteFile(dir / "assets" / "sprites" / "bad.json", R"({"sprites": [{"name": 5}]})");
    const std::string data = (dir / "data").string();
    const std::string assets = (dir / "assets").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // In these rows a bad argument or script gives 2 and bad assets give 1, both when only
    // checking them and when starting the game. The last row names no assets folder and must give
    // 0, which shows that the check can also pass.
    const Case cases[] = {
        {{"--size", "10"}, 2, "--size"},
        {{"--script", (dir / "bad-step.json").string(), "--data-dir", data},
         2,
         "step 1 ({\"tap\":{\"object\":\"Canvas/Nowhere\"}}): no object"},
        {{"--script", (dir / "bad-json.json").string(), "--data-dir", data}, 2, "not valid JSON"},
        {{"--script", (dir / "none.json").string(), "--data-dir", data},
         2,
         "cannot read the script"},
        {{"--check-assets", "--assets", assets}, 1, "sprites/bad.json: /sprites/0/name"},
        {{"--assets", assets, "--data-dir", data}, 1, "sprites/bad.json"},
        {{"--check-assets"}, 0, "no problems"},
    };
    for (const Case& c : cases) {
        // Names the row's arguments in a failure. The checks below are EXPECTs, so the remaining
        // rows still run after one fails.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult r = RunHeadless(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Broken content of every kind ends the run with its status and a message naming the file and,
// where there is one, the field: never an abort or a stack overflow, at start, at the first
// frame or in the checker.
TEST(HeadlessRun, BrokenContentExitsCleanlyNamingTheFileAndField) {
    TempFolder folder;
    const auto dir = folder.Path();
    const std::vector<std::string> data = {"--data-dir", (dir / "data").string()};
    const std::vector<std::string> check = {"--check-assets"};
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    WriteFile(dir / "deep-script.json", "[{\"wait\": " + deep + "}]");
    const std::vector<std::string> deepScript = {"--script", (dir / "deep-script.json").string(),
                                                 "--data-dir", (dir / "data").string()};
    struct Case {
        const char* file;  // replaced in a copy of the assets ("" for none)
        std::string text;  // its new content
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"GamePlaySettings.json", R"({"blockScore": 1e400})", data, 1,
         "GamePlaySettings.json: malformed JSON: number overflow parsing '1e400'"},
        {"GamePlaySettings.json", R"({"blockScore": 1e400})", check, 1,
         "GamePlaySettings.json: malformed JSON: number overflow"},
        {"GamePlaySettings.json", R"({"standardBlockShapesInfo": 5})", data, 1,
         "GamePlaySettings.json: /standardBlockShapesInfo: expected an array"},
        {"GamePlaySettings.json", R"({"initialTime": 0})", data, 1,
         "GamePlaySettings.json: /initialTime: a timed game needs seconds on its clock"},
        {"AppSettings.json", "[]", check, 1, "AppSettings.json: expected an object, found array"},
        {"BootScene.json", deep, data, 1, "BootScene.json: malformed JSON: nested deeper than"},
        {"BootScene.json", deep, check, 1, "BootScene.json: malformed JSON: nested"},
        {"", "", deepScript, 2, "deep-script.json: not valid JSON: nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + testing::PrintToString(c.args));
        const auto assets = dir / "assets";
        std::filesystem::remove_all(assets);
        std::filesystem::copy(QUADRIX_SOURCE_DIR "/assets", assets,
                              std::filesystem::copy_options::recursive);
        if (*c.file != '\0')
            WriteFile(assets / c.file, c.text);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--assets", assets.string()});
        const RunResult r = RunHeadless(args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Without a display a window would run where nobody sees it: the program says so instead.
TEST(HeadlessRun, AWindowWithoutADisplayIsRefused) {
    TempFolder folder;
    // The variables are removed for the child alone, and this process keeps its own.
    // SDL_VIDEODRIVER has to go too, because it could select a driver that needs no display.
    const RunResult r = Launch({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                "SDL_VIDEODRIVER", QUADRIX_BINARY_DIR "/quadrix", "--frames", "1",
                                "--data-dir", (folder.Path() / "data").string()},
                               std::chrono::minutes(1));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}
