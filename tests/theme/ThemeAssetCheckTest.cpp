/*
 * Runs the theme asset check on the game's own assets, which must give no problems, and on copies
 * with one deliberate fault each, which must be reported. The faults are text replacements in a
 * temporary copy that serves as the assets root for the length of one case. The last test
 * exercises the colour-vision simulation by itself, using colour distances before and after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "support/AssetCopy.h"
#include "theme/ColourVision.h"
#include "theme/ThemeAssetCheck.h"
#include "theme/UIThemeSettings.h"

using namespace Tessera;
using ::testing::HasSubstr;

// SourceAssets has to come first, because both the check and the settings load read from the
// current assets root. More themes may be added without breaking this test, but the numbers of
// free and of free colour-vision themes are exact.
TEST(ThemeAssets, GameContentPassesTheCheck) {
    SourceAssets root;
    EXPECT_THAT(CheckThemeAssets(), ::testing::IsEmpty());
    // Four themes, two of them free, one built for colour-vision deficiencies.
    const UIThemeSettings settings = UIThemeSettings::Load();
    int free = 0, safe = 0;
    for (const ThemeConfig& c : settings.allThemeConfigs) {
        free += c.IsFree() ? 1 : 0;
        safe += c.IsFree() && c.uiTheme->colorVisionSafe ? 1 : 0;
    }
    EXPECT_GE(settings.allThemeConfigs.size(), 4u);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(safe, 1);
}

// One fault: the first occurrence of from in the file is replaced by to, and expected is a part of
// the message that must result. The what text labels a failure.
struct BrokenTheme {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* expected;
};

class ThemeAssetsBroken : public ::testing::TestWithParam<BrokenTheme> {};

TEST_P(ThemeAssetsBroken, ReportsTheFileAndTheFault) {
    const BrokenTheme& c = GetParam();
    AssetCopy assets;
    // Replace fails when the text is not in the file. Stopping here keeps a case from running on
    // unbroken assets after a theme file has been edited.
    ASSERT_TRUE(assets.Replace(c.file, c.from, c.to)) << c.what;
    const auto problems = CheckThemeAssets();
    ASSERT_FALSE(problems.empty()) << c.what;
    // Other problems may be reported beside the expected one, since a single edit can upset
    // several rules.
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr(c.expected))) << c.what;
}

// Positions in the messages count from 0, so the repeated sprite tag at /spriteTags/1 is the
// second entry. The default index counts the two free themes, so 0 and 1 are valid and 2 is the
// first one refused. Taking one of Candy's 8 block colours away leaves 7 for tags up to 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeAssetsBroken,
    ::testing::Values(
        BrokenTheme{"missing colour tag", "UIThemes/Candy.json", "\"tagName\": \"GPBG\"",
                    "\"tagName\": \"GPBGX\"",
                    "UIThemes/Candy.json: /colorTags: missing colour tag \"GPBG\""},
        BrokenTheme{"duplicate sprite tag", "UIThemes/Forest.json", "\"tagName\": \"B2\"",
                    "\"tagName\": \"B1\"",
                    "UIThemes/Forest.json: /spriteTags/1: duplicate sprite tag \"B1\""},
        BrokenTheme{"default index beyond the free themes", "UIThemeSettings.json",
                    "\"defaultTheme\": 0", "\"defaultTheme\": 2",
                    "UIThemeSettings.json: /defaultTheme"},
        BrokenTheme{"theme asset missing", "UIThemeSettings.json", "UIThemes/Forest",
                    "UIThemes/Nowhere", "Nowhere.json"},
        BrokenTheme{"malformed theme", "UIThemes/Candy.json", "\"colorTags\"", "\"colourTags\"",
                    "UIThemes/Candy.json: /colourTags: unknown member"},
        BrokenTheme{"too few block colours", "UIThemes/Candy.json", "\"#A28CF0\",\n    \"#F9A8D4\"",
                    "\"#A28CF0\"",
                    "UIThemes/Candy.json: /blockColors: 7 block colours for block tags up to 8"},
        BrokenTheme{"colour-vision theme with two close colours", "UIThemes/ClearView.json",
                    "\"#FFD400\",\n    \"#2A00D4\"", "\"#EE1A00\",\n    \"#2A00D4\"",
                    "under deuteranopia"},
        BrokenTheme{"colour that only tritanopes confuse", "UIThemes/ClearView.json", "\"#AAFFFF\"",
                    "\"#D4D4FF\"", "under tritanopia"},
        BrokenTheme{"two block sprites with one mark", "sprites/themes.json", "\"mark\": \"cross\"",
                    "\"mark\": \"dot\"", "carry the same mark \"dot\""},
        BrokenTheme{"sprite without a description", "UIThemes/Candy.json", "candy_bomb",
                    "candy_boom", "sprite \"candy_boom\" has no description under sprites/"}));

TEST(ColourVision, SimulationMergesTheColoursEachDeficiencyConfuses) {
    using V = ColourVision::Vision;
    // Red and green start more than 40 apart, and the simulated pair must be less than half as far
    // apart as the originals.
    const Engine::Color red{0.8f, 0.1f, 0.1f}, green{0.35f, 0.45f, 0.1f};
    const Engine::Color blue{0.2f, 0.3f, 0.9f}, grey{0.5f, 0.5f, 0.5f};
    EXPECT_GT(ColourVision::DeltaE(red, green), 40.0f);
    EXPECT_LT(ColourVision::DeltaE(ColourVision::Simulate(red, V::Deuteranopia),
                                   ColourVision::Simulate(green, V::Deuteranopia)),
              0.5f * ColourVision::DeltaE(red, green));
    // Greys look the same to everyone.
    for (V v : ColourVision::kAll)
        EXPECT_LT(ColourVision::DeltaE(ColourVision::Simulate(grey, v), grey), 1.0f);
    // A simulation that returned its input unchanged would pass the grey check; this one demands a
    // visible shift for blue.
    EXPECT_GT(ColourVision::DeltaE(ColourVision::Simulate(blue, V::Tritanopia), blue), 10.0f);
}
