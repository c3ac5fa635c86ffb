#include "platform/sdl/LaunchOptions.h"

#include <gtest/gtest.h>

using Engine::LaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    std::string error;
    // The options --headless and --check-assets stand alone, so the argument after each must be
    // read as the next option and not as a value.
    const auto o = LaunchOptions::Parse({"--data-dir", "/tmp/d",         "--assets", "a",
                                         "--headless", "--size",         "300x400",  "--seed",
                                         "42",         "--frames",       "7",        "--script",
                                         "s.json",     "--screenshot",   "out.png",  "--dump-state",
                                         "dump.json",  "--check-assets", "--draw",   "changed"},
                                        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o->assetsDir, std::filesystem::path("a"));
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 300);
    EXPECT_EQ(o->height, 400);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->frames, 7);
    EXPECT_EQ(o->script, std::filesystem::path("s.json"));
    EXPECT_EQ(o->screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(o->dumpState, std::filesystem::path("dump.json"));
    EXPECT_TRUE(o->checkAssets);
    EXPECT_EQ(o->draw, LaunchOptions::DrawMode::Changed);
}

TEST(LaunchOptions, DefaultsToAPortraitWindow) {
    std::string error;
    const auto o = LaunchOptions::Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    // An option not given stays unset, as the seed and the frame count do, so a caller can tell it
    // from one that was given.
    EXPECT_FALSE(o->draw);
    EXPECT_EQ(o->width, 540);
    EXPECT_EQ(o->height, 960);
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->frames);
}

TEST(LaunchOptions, RefusesBadArgumentsNamingThem) {
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    // The sizes fail for a missing height, a zero width, a third part and a width out of range;
    // "12abc" shows that a number must use up its whole argument.
    const Case cases[] = {
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--size", "99999x10"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--frames", "0"}, "--frames"},
        {{"--draw", "sometimes"}, "--draw wants needed, changed or every"},
        {{"--script"}, "--script needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(c.args, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LaunchOptions, HelpListsEveryOption) {
    const std::string help = LaunchOptions::HelpText();
    for (const char* option :
         {"--data-dir", "--assets", "--headless", "--size", "--seed", "--frames", "--script",
          "--screenshot", "--dump-state", "--check-assets", "--draw", "--version",
          // the script's steps and points, and the environment
          "\"wait\"", "\"tap\"", "\"drag\"", "\"key\"", "\"object\"", "QUADRIX_DATA_DIR",
          "QUADRIX_ASSETS", "QUADRIX_FONT", "QUADRIX_AUDIT_ONLY"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_NE(LaunchOptions::HelpText("the program's own steps").find("the program's own steps"),
              std::string::npos);
}
