/*
 * Tests the localization assets, the manager that picks a language and serves its texts, the
 * components and helpers that put texts on widgets, and the separate key=value language tables.
 * Tests read either the source assets or a copy with deliberate edits, and that root is set up
 * before the harness. Stored preferences and the device language must then be in place before the
 * manager starts, since it picks its language shortly after starting. Later choices go through
 * SetLocalizedLanguage, which updates the labels already in the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/KeyValueTable.h"
#include "localization/Language.h"
#include "localization/LocalizationAssetCheck.h"
#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "localization/LocalizedTextFormatted.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/Text.h"
#include "support/AssetCopy.h"

using namespace Tessera;
using ::testing::HasSubstr;

namespace {

// The cast is to a reference, so a device of another type throws std::bad_cast instead of giving
// null. The tests call this once their Harness exists.
Engine::RecordingDevice& Device() {
    return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
}

// Counts the manager's two events. The handlers hold this, so the object must stay in place,
// uncopied, while events can be raised, and must exist before the manager starts or the
// initialized event is missed.
struct Events {
    int initialized = 0;
    int changed = 0;
    std::string initCode;
    Events() {
        LocalizationManager::OnLocalizationInitializedEvent.Attach(
            [this](const LocalizedLanguage& l, bool) {
                ++initialized;
                initCode = l.languageCode;
            });
        LocalizationManager::OnLanguageChangedEvent.Attach(
            [this](const LocalizedLanguage&) { ++changed; });
    }
};

// Advances 0.12 s because the manager initializes 0.1 s after it starts. On return the language is
// settled, so preferences, device language and labels under test have to be prepared earlier.
LocalizationManager* StartManager(Engine::Harness& h) {
    auto* m = h.GetScene().CreateObject("Localization")->AddComponent<LocalizationManager>();
    h.Advance(0.12);
    return m;
}

}  // namespace

TEST(LocalizationAssets, GameContentPassesTheCheck) {
    SourceAssets root;
    EXPECT_THAT(CheckLocalizationAssets(), ::testing::IsEmpty());
    const auto settings = Engine::Assets::LoadRecord<LocalizationSettings>("LocalizationSettings");
    EXPECT_GE(settings.localizedLanguages.size(), 7u);
    // The default is an index into the language list, not a code, so reordering the list would
    // change the default language.
    EXPECT_EQ(settings.localizedLanguages[settings.defaultLangauge].languageName, "English");
}

// One edit to one asset: in file, from becomes to, and the check must then report a problem that
// contains expected.
struct BrokenTable {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* expected;
};

class LocalizationAssetsBroken : public ::testing::TestWithParam<BrokenTable> {};

// The assertion on Replace stops a case whose edit was not made, which would otherwise test intact
// assets. Contains allows further problems, as one edit can cause several: renaming "txtNo" to
// "txtYes" makes a duplicate and also takes "txtNo" away.
TEST_P(LocalizationAssetsBroken, ReportsTheFileAndTheFault) {
    const BrokenTable& c = GetParam();
    AssetCopy assets;
    ASSERT_TRUE(assets.Replace(c.file, c.from, c.to)) << c.what;
    EXPECT_THAT(CheckLocalizationAssets(), ::testing::Contains(HasSubstr(c.expected))) << c.what;
}

// The line numbers in the last two cases depend on the shipped text files: adding or removing a
// line above those keys means changing the expected text here.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationAssetsBroken,
    ::testing::Values(
        BrokenTable{"XML that does not parse", "Localization/German.xml", "<string name=\"txtYes\"",
                    "<string name=\"txtYes\" <", "German.xml: offset "},
        BrokenTable{"missing tag", "Localization/French.xml", "name=\"txtBombTip\"",
                    "name=\"txtBombTipp\"", "Localization/French.xml: missing tag \"txtBombTip\""},
        BrokenTable{"duplicate tag", "Localization/Spanish.xml", "name=\"txtNo\"",
                    "name=\"txtYes\"", "duplicate tag \"txtYes\""},
        BrokenTable{"string without text", "Localization/Russian.xml", "text=\"Да\"", "txt=\"Да\"",
                    "string element without \"text\" attribute"},
        BrokenTable{"placeholder lost in translation", "Localization/Portuguese.xml", "Dia {0}",
                    "Dia", "tag \"txtDay_FR\" does not keep the placeholders"},
        BrokenTable{"empty text", "Localization/ChineseSimplified.xml", "text=\"商店\"",
                    "text=\"\"", "tag \"txtShopTitle\" has an empty text"},
        BrokenTable{"default index outside the usable list", "LocalizationSettings.json",
                    "\"defaultLangauge\": 0", "\"defaultLangauge\": 9", "/defaultLangauge: 9"},
        BrokenTable{"packaged line without =", "language/SimpleChinese.txt", "EASY=", "EASY ",
                    "language/SimpleChinese.txt: line 10: no \"=\""},
        BrokenTable{"packaged key repeated", "language/English.txt",
                    "HARD=", "EASY=", "language/English.txt: line 12: repeated key \"EASY\""}));

// The manager is added by hand rather than through StartManager, so that its state can be seen
// before the 0.1 s have passed. Taking the device language stores its code, "FR", and raises the
// initialized event but not the changed one.
TEST(LocalizationManager, AdoptsTheDeviceLanguageWithoutALanguageEvent) {
    SourceAssets root;
    Engine::Harness h;
    Device().SetSystemLanguage("French");
    Events events;
    auto* m = h.GetScene().CreateObject("Localization")->AddComponent<LocalizationManager>();
    h.Step(3);
    EXPECT_FALSE(m->hasInitialized);  // not before 0.1 s
    h.Advance(0.1);
    ASSERT_TRUE(m->hasInitialized);
    EXPECT_TRUE(m->isLocalizationSupported);
    EXPECT_EQ(m->GetCurrentLanguage()->languageName, "French");
    EXPECT_EQ(Engine::Preferences().GetString("currentLang"), "FR");
    EXPECT_EQ(events.changed, 0);
    EXPECT_EQ(events.initialized, 1);
    EXPECT_EQ(events.initCode, "FR");
    EXPECT_EQ(m->GetTextWithTag("txtYes"), "Oui");
}

// "RU" is stored while the device says French, and the Russian text shows that the stored code
// wins. The changed count ends at 1: the start does not raise it, the choice of "ZH" does, and
// null adds nothing.
TEST(LocalizationManager, StoredChoiceBeatsTheDeviceAndChoosingRaisesTheEvent) {
    SourceAssets root;
    Engine::Harness h;
    Device().SetSystemLanguage("French");
    Engine::Preferences().SetString("currentLang", "RU");
    Events events;
    LocalizationManager* m = StartManager(h);
    EXPECT_EQ(m->GetTextWithTag("txtNo"), "Нет");
    const LocalizedLanguage* zh = nullptr;
    // Iterates by reference, because zh keeps the address of an element in the manager's own list;
    // the address of a copy would dangle.
    for (const auto& l : m->allLocalizedLanaguages)
        zh = l.languageCode == "ZH" ? &l : zh;
    m->SetLocalizedLanguage(zh);
    m->SetLocalizedLanguage(nullptr);  // ignored
    EXPECT_EQ(events.changed, 1);
    EXPECT_EQ(m->GetTextWithTag("txtNo"), "否");
    EXPECT_EQ(Engine::Preferences().GetString("currentLang"), "ZH");
}

// Fallback works per text and per table. "txtYes" is empty and "txtNo" is missing in German, so
// both come from English, while "txtPlay" stays German. A tag that neither table has gives an
// empty text.
TEST(LocalizationManager, MissingOrEmptyTextsAndBrokenTablesFallBackToTheDefault) {
    AssetCopy assets;
    ASSERT_TRUE(assets.Replace("Localization/German.xml", "text=\"Ja\"", "text=\"\""));
    ASSERT_TRUE(assets.Replace("Localization/German.xml", "name=\"txtNo\"", "name=\"txtNein\""));
    ASSERT_TRUE(assets.Replace("Localization/Spanish.xml", "<strings", "<strings <"));
    Engine::Harness h;
    Engine::Preferences().SetString("currentLang", "DE");
    LocalizationManager* m = StartManager(h);
    EXPECT_EQ(m->GetTextWithTag("txtYes"), "Yes");
    EXPECT_EQ(m->GetTextWithTag("txtNo"), "No");
    EXPECT_EQ(m->GetTextWithTag("txtPlay"), "Spielen");
    EXPECT_EQ(m->GetTextWithTag("txtNowhere"), "");

    // Capturing starts after the manager is up, so the warning is shown to come from choosing
    // Spanish: a table is read when its language is chosen. As it does not parse, its texts come
    // from the default.
    Engine::LogCapture log;
    for (const auto& l : m->allLocalizedLanaguages)
        if (l.languageCode == "ES")
            m->SetLocalizedLanguage(&l);
    EXPECT_TRUE(log.Contains("Spanish.xml: offset", Engine::LogLevel::Warning));
    EXPECT_EQ(m->GetTextWithTag("txtPlay"), "Play");
}

// With the unknown code "XX" the manager reports "EN" but names no text file and marks no language
// change. Plain labels then keep their designed text, while formatted labels and direct lookups
// use the default table. Choosing German updates both kinds of label.
TEST(LocalizationManager, UnknownStoredCodeKeepsDesignedTextsUntilALanguageIsChosen) {
    SourceAssets root;
    Engine::Harness h;
    Engine::Preferences().SetString("currentLang", "XX");
    Engine::SceneObject* label = h.GetScene().CreateObject("label");
    auto* text = label->AddComponent<Engine::Text>();
    text->SetText("designed");
    label->AddComponent<LocalizedText>("txtPlay");
    Engine::SceneObject* day = h.GetScene().CreateObject("day");
    auto* dayText = day->AddComponent<Engine::Text>();
    day->AddComponent<LocalizedTextFormatted>("txtDay_FR", "3");

    LocalizationManager* m = StartManager(h);
    EXPECT_EQ(m->GetCurrentLanguage()->languageCode, "EN");
    EXPECT_TRUE(m->GetCurrentLanguage()->localizedTextFile.empty());
    EXPECT_FALSE(m->hasLanguageChanged);
    EXPECT_EQ(text->GetText(), "designed");
    EXPECT_EQ(dayText->GetText(), "Day 3");  // formatted texts apply from the default table
    EXPECT_EQ(m->GetTextWithTag("txtQuitTitle"), "Quit game");

    for (const auto& l : m->allLocalizedLanaguages)
        if (l.languageCode == "DE")
            m->SetLocalizedLanguage(&l);
    EXPECT_EQ(text->GetText(), "Spielen");
    EXPECT_EQ(dayText->GetText(), "Tag 3");

    // A label enabled later translates itself at once.
    Engine::SceneObject* late = h.GetScene().CreateObject("late");
    auto* lateText = late->AddComponent<Engine::Text>();
    late->AddComponent<LocalizedText>("txtHome");
    // Checked without advancing the harness: the text is set while the component is being added.
    EXPECT_EQ(lateText->GetText(), "Menü");
    // Without a tag the component switches itself off.
    auto* untagged = late->AddComponent<LocalizedText>();
    EXPECT_FALSE(untagged->IsEnabled());
}

// An empty first value is dropped and the second moves up, so "Day {0}" with "" and "7" gives "Day
// 7". With no values the text stays as it is. It also stays unchanged when a placeholder has no
// value, as in "only {1}" with one value, or when a brace is left open. Doubled braces come out as
// single ones.
TEST(LocalizationExtentions, FormattedTextsFollowTheRulesForEmptyValues) {
    struct Case {
        const char* text;
        const char* v1;
        const char* v2;
        const char* expected;
    };
    for (const Case& c :
         {Case{"Day {0}", "5", "", "Day 5"}, Case{"Day {0}", "", "", "Day {0}"},
          Case{"Day {0}", "", "7", "Day 7"}, Case{"{0} of {1}", "a", "b", "a of b"},
          Case{"{1} then {0}", "a", "b", "b then a"}, Case{"{{0}} is {0}", "x", "", "{0} is x"},
          Case{"only {1}", "x", "", "only {1}"}, Case{"{0", "x", "", "{0"}}) {
        EXPECT_EQ(LocalizationExtentions::FormatLocalized(c.text, c.v1, c.v2), c.expected)
            << c.text;
    }
    EXPECT_EQ(LocalizationExtentions::ToText(35), "35");
    EXPECT_EQ(LocalizationExtentions::ToText(2.5), "2.5");
}

// No language is stored or set on the device here, and the texts come out in English. The helpers
// find the running manager themselves, so it has to be started first.
TEST(LocalizationExtentions, SetTextsOnWidgetsThroughTheManager) {
    SourceAssets root;
    Engine::Harness h;
    StartManager(h);
    Engine::Text& t = *h.GetScene().CreateObject("t")->AddComponent<Engine::Text>();
    LocalizationExtentions::SetFormattedTextWithTag(t, "txtGems_FR", 35);
    EXPECT_EQ(t.GetText(), "+35 gems");
    LocalizationExtentions::SetFormattedTextWithTag(t, "txtDay_FR", "12", "");
    EXPECT_EQ(t.GetText(), "Day 12");
    LocalizationExtentions::SetTextWithTag(t, "txtOk");
    EXPECT_EQ(t.GetText(), "OK");
}

TEST(KeyValueTable, SplitsLinesAndReportsBadOnes) {
    const auto t = KeyValueTable::Parse("a = 1\r\nb=x=y\rc= 3 \n\n\r\nbroken\nc=4", "f.txt");
    EXPECT_EQ(t.values.at("a"), "1");
    EXPECT_EQ(t.values.at("b"), "x=y");
    EXPECT_EQ(t.values.at("c"), "3");
    EXPECT_EQ(t.keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_THAT(t.problems, ::testing::ElementsAre(HasSubstr("f.txt: line 6: no \"=\""),
                                                   HasSubstr("f.txt: line 7: repeated key \"c\"")));
}

// A device language without a table of its own, here French, gets the English one.
TEST(Language, ChoosesTheTableByDeviceLanguageAndFallsBackToTheKey) {
    SourceAssets root;
    struct Case {
        const char* device;
        const char* table;
        const char* square;
    };
    for (const Case& c : {Case{"ChineseSimplified", "SimpleChinese", "正方形"},
                          Case{"French", "English", "Square"}}) {
        // A new Harness for each case, with the device language set before getInstance, lets the
        // table be chosen afresh.
        Engine::Harness h;
        Device().SetSystemLanguage(c.device);
        const Language* lang = Language::getInstance();
        EXPECT_EQ(lang->CurrentLanguage(), c.table);
        EXPECT_EQ(lang->GetValueByEnum(LanguageEnum::SQUARE), c.square);
        EXPECT_EQ(lang->GetValue(Language::advertisementLoadFail).empty(), false);
        // An unknown key comes back as itself, so being non-empty proves little; differing from
        // the key shows that the table has an entry.
        EXPECT_NE(lang->GetValue(Language::advertisementLoadFail), Language::advertisementLoadFail);
        EXPECT_EQ(lang->GetValue("noSuchKey"), "noSuchKey");
        EXPECT_EQ(lang->getSolutionStepName("SolutionStep.empty"), "empty");
        // Both occurrences of the prefix are removed, not just the leading one.
        EXPECT_EQ(Language::getSolutionStep("SolutionStep.HARDSolutionStep."), "HARD");
    }
}
