#include <gtest/gtest.h>

#include <fstream>

#include "platform/Assets.h"
#include "support/TempFolder.h"

using Engine::AssetError;
using Engine::Assets;

namespace {

struct Theme {
    std::string name = "Default";
    int blocks = 4;
    float scale = 1.0f;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("blocks", blocks);
        v("scale", scale);
    }
};

// A throw-away assets folder that is the root while the fixture lives.
class AssetsTest : public ::testing::Test {
protected:
    // The old root is saved in the initializer list, before the body replaces it.
    AssetsTest() : previous_(Assets::Root()) { Assets::SetRoot(dir_.Path()); }
    // This body runs before the members are destroyed, so the root stops pointing at dir_ before
    // the folder goes away.
    ~AssetsTest() override { Assets::SetRoot(previous_); }

    void Write(const std::string& name, const std::string& content) {
        const auto path = dir_.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before a loader opens it.
        std::ofstream(path, std::ios::binary) << content;
    }

    TempFolder dir_;
    std::filesystem::path previous_;
};

}  // namespace

TEST_F(AssetsTest, LoadsJsonRecordsTextAndXmlByName) {
    Write("UIThemes/Dark.json", R"({"name": "Dark" /* designer note */})");
    // The leading three bytes are a UTF-8 byte order mark, which LoadText must strip.
    Write("language/en.txt", "\xEF\xBB\xBFplay=Play\nquit=Quit\n");
    Write("Languages/English.xml", R"(<texts><t id="play">Play</t></texts>)");

    EXPECT_EQ(Assets::LoadJson("UIThemes/Dark")["name"], "Dark");
    const Theme theme = Assets::LoadRecord<Theme>("UIThemes/Dark");
    EXPECT_EQ(theme.name, "Dark");
    EXPECT_EQ(theme.blocks, 4);
    EXPECT_EQ(Assets::LoadText("language/en.txt"), "play=Play\nquit=Quit\n");
    const pugi::xml_document doc = Assets::LoadXml("Languages/English");
    EXPECT_STREQ(doc.child("texts").child("t").attribute("id").value(), "play");
    EXPECT_TRUE(Assets::Exists("UIThemes/Dark", ".json"));
    EXPECT_FALSE(Assets::Exists("UIThemes/Light", ".json"));
    EXPECT_FALSE(Assets::Exists("UIThemes", ""));  // a folder is not an asset
    EXPECT_FALSE(Assets::Exists("../escape", ".json"));
}

TEST_F(AssetsTest, MissingMalformedAndUnsafeAssetsRaiseErrorsNamingTheFile) {
    Write("Broken.json", R"({"name": "x",})");
    Write("WrongType.json", R"({"blocks": "four"})");
    Write("Broken.xml", "<texts><t>Play</texts>");
    Write("bad.txt", "ok\xC3(\n");
    Write("overlong.txt", "\xC0\xAF");
    Write("Huge.json", R"({"blocks": 1e400})");
    Write("Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    Write("HugeFloat.json", R"({"scale": 1e300})");
    std::ofstream(dir_.Path().parent_path() / "outside.json") << "{}";

    struct Case {
        std::function<void()> load;
        std::string file;
        std::string what;
    };
    const std::string root = dir_.Path().string();
    const Case cases[] = {
        {[] { Assets::LoadJson("Nothing"); }, root + "/Nothing.json", "missing asset"},
        {[] { Assets::LoadJson("Broken"); }, root + "/Broken.json", "malformed JSON: parse error"},
        {[] { Assets::LoadRecord<Theme>("WrongType"); }, root + "/WrongType.json",
         "/blocks: expected an integer, found string"},
        {[] { Assets::LoadXml("Broken"); }, root + "/Broken.xml", "malformed XML: "},
        {[] { Assets::LoadRecord<Theme>("Huge"); }, root + "/Huge.json",
         "malformed JSON: number overflow parsing '1e400'"},
        {[] { Assets::LoadJson("Deep"); }, root + "/Deep.json", "nested deeper than 64 levels"},
        {[] { Assets::LoadRecord<Theme>("HugeFloat"); }, root + "/HugeFloat.json",
         "/scale: number 1e+300 is out of range"},
        {[] { Assets::LoadText("bad.txt"); }, root + "/bad.txt", "invalid byte at offset 2"},
        {[] { Assets::LoadText("overlong.txt"); }, root + "/overlong.txt", "offset 0"},
        {[] { Assets::LoadText("missing.txt"); }, root + "/missing.txt", "missing asset"},
        {[] { Assets::LoadJson("../outside"); }, "../outside.json", "must not leave"},
        {[] { Assets::LoadJson("/etc/hostname"); }, "/etc/hostname.json", "relative path"},
        {[] { Assets::LoadJson(""); }, ".json", "relative path"},
    };
    for (const Case& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file, c.file);
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind(c.file + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(AssetsRoot, CommandLineThenEnvironmentThenBesideTheExecutable) {
    setenv("QUADRIX_ASSETS", "/opt/env-assets", 1);
    EXPECT_EQ(Assets::ResolveRoot(std::filesystem::path("/cli"), "/usr/bin/quadrix"), "/cli");
    EXPECT_EQ(Assets::ResolveRoot(std::nullopt, "/usr/bin/quadrix"), "/opt/env-assets");
    unsetenv("QUADRIX_ASSETS");
    EXPECT_EQ(Assets::ResolveRoot(std::nullopt, "/usr/bin/quadrix"), "/usr/bin/assets");
}

// Kept reads serve a run that builds many worlds from one folder; by default a file changed on
// disk is read again, and switching off forgets what was kept.
TEST_F(AssetsTest, KeptReadsServeTheFirstReadUntilSwitchedOff) {
    Write("UIThemes/Dark.json", R"({"name": "Dark"})");
    Write("language/en.txt", "play=Play\n");
    auto rewrite = [this] {
        Write("UIThemes/Dark.json", R"({"name": "Darker"})");
        Write("language/en.txt", "play=Go\n");
    };
    EXPECT_EQ(Assets::LoadJson("UIThemes/Dark")["name"], "Dark");
    rewrite();
    EXPECT_EQ(Assets::LoadJson("UIThemes/Dark")["name"], "Darker") << "read every time by default";

    Write("UIThemes/Dark.json", R"({"name": "Dark"})");
    Write("language/en.txt", "play=Play\n");
    Assets::KeepReads(true);
    EXPECT_EQ(Assets::LoadRecord<Theme>("UIThemes/Dark").name, "Dark");
    EXPECT_EQ(Assets::LoadText("language/en.txt"), "play=Play\n");
    rewrite();
    EXPECT_EQ(Assets::LoadJson("UIThemes/Dark")["name"], "Dark");
    EXPECT_EQ(Assets::LoadText("language/en.txt"), "play=Play\n");
    EXPECT_THROW(Assets::LoadJson("UIThemes/Missing"), AssetError) << "a missing file still fails";

    Assets::KeepReads(false);
    EXPECT_EQ(Assets::LoadJson("UIThemes/Dark")["name"], "Darker");
    EXPECT_EQ(Assets::LoadText("language/en.txt"), "play=Go\n");
}
