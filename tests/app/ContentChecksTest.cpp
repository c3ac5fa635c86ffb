/*
 * Checks that faults in the content files are found and named. The shipped assets must give empty
 * problem lists; then a copy is damaged and the report must hold the name that is missing. Most
 * tests call the checks directly, while one goes through the shared asset check run, which reports
 * nothing until the managers have been created.
 */
#include "app/ContentChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Managers.h"
#include "platform/Harness.h"
#include "platform/sdl/AssetChecks.h"
#include "support/AssetCopy.h"

using namespace Tessera;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(ContentChecks, ShippedClipsAndFlagsAllExist) {
    SourceAssets root;
    EXPECT_THAT(CheckAudioClips(), IsEmpty());
    EXPECT_THAT(CheckLanguageFlags(), IsEmpty());
}

struct BrokenContent {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* expected;
};

class ContentChecksBroken : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(ContentChecksBroken, NameTheMemberAndTheMissingName) {
    const BrokenContent& c = GetParam();
    AssetCopy assets;
    // A failed Replace stops the case here, or the checks would run on undamaged content.
    ASSERT_TRUE(assets.Replace(c.file, c.from, c.to)) << c.what;
    auto problems = CheckAudioClips();
    const auto flags = CheckLanguageFlags();
    // A case breaks either the clips or the flags, so both lists are joined and one expectation
    // serves them all.
    problems.insert(problems.end(), flags.begin(), flags.end());
    EXPECT_THAT(problems, Contains(HasSubstr(c.expected))) << c.what;
}

// The paths in the messages count array entries from zero: /localizedLanguages/2 is the third
// language. The last case renames a member rather than a value, so the report is about the key,
// not a sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentChecksBroken,
    ::testing::Values(
        BrokenContent{"clip renamed", "AudioClips.json", "\"LineBreak3\"", "\"LineBreak9\"",
                      "AudioClips.json: /lineBreakSound3: no sound \"LineBreak9\""},
        BrokenContent{"music clip renamed", "AudioClips.json", "\"BGMusicMain\": \"BGMusicMain\"",
                      "\"BGMusicMain\": \"Music\"", "/BGMusicMain: no sound \"Music\""},
        BrokenContent{"flag without a sprite", "LocalizationSettings.json", "\"flag_zh\"",
                      "\"flag_cn\"",
                      "LocalizationSettings.json: /localizedLanguages/2/languageFlag: sprite "
                      "\"flag_cn\" has no description"},
        BrokenContent{"clip list unreadable", "AudioClips.json", "\"btnPressSound\"",
                      "\"buttonSound\"", "/buttonSound: unknown member"}));

TEST(ContentChecks, AClipWhoseSoundIsDeletedIsReported) {
    AssetCopy assets;
    // AudioClips.json stays as it is and still names the sound, so the fault lies on the other
    // side from a renamed clip.
    std::filesystem::remove(Engine::Assets::Root() / "sounds/BlockPick.json");
    EXPECT_THAT(CheckAudioClips(), Contains(HasSubstr("/blockPickSound: no sound \"BlockPick\"")));
}

// The managers register the checks of their content: a theme fault shows in the full run.
TEST(ContentChecks, TheScenesManagersRegisterTheirContentChecks) {
    AssetCopy assets;
    ASSERT_TRUE(
        assets.Replace("UIThemes/Candy.json", "\"tagName\": \"GPBG\"", "\"tagName\": \"GPBGX\""));
    ASSERT_TRUE(assets.Replace("AudioClips.json", "\"BlockReset\"", "\"BlockRest\""));
    Engine::Harness harness;
    EXPECT_THAT(Engine::AssetChecks::Run(), IsEmpty());  // nothing registered yet
    CreateManagers(harness.GetScene());
    const auto problems = Engine::AssetChecks::Run();
    EXPECT_THAT(problems, Contains(HasSubstr("missing colour tag \"GPBG\"")));
    EXPECT_THAT(problems, Contains(HasSubstr("no sound \"BlockRest\"")));
}

// A shipped language whose script no font found covers is named, with the missing font.
TEST(ContentChecks, ALanguageWithoutAFontForItsScriptIsReported) {
    {
        SourceAssets root;
        EXPECT_THAT(CheckLanguageFonts(), IsEmpty());
    }
    AssetCopy assets;
    const std::string fonts = assets.Read("Fonts.json");
    const auto from = fonts.find("\"fallback\"");
    ASSERT_NE(from, std::string::npos);
    // Cuts the file at the "fallback" key and closes it again with one path that doesn't exist, so
    // whatever followed the key is gone as well.
    assets.Write("Fonts.json",
                 fonts.substr(0, from) + "\"fallback\": [\"/no/such/cjk-font.ttc\"]\n}\n");
    const auto problems = CheckLanguageFonts();
    // Exactly one problem: the other languages must do without the fallback fonts.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_THAT(problems.front(), HasSubstr("Localization/ChineseSimplified.xml"));
    EXPECT_THAT(problems.front(), HasSubstr("/no/such/cjk-font.ttc"));
}
