/*
 * Checks the theme and language lists on small hand-made screens: which state each row shows, what
 * a press changes, and what reaches the preferences. The fixture registers bare row templates, and
 * the selection components fill a scrolled list with rows made from them. Tests attach a selection
 * component, give it its list and spacing, activate the screen and step frames before they look up
 * rows by name. Presses go straight to the buttons, and results are read from the rows, the
 * managers and the stored preferences.
 */
#include <string>

#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "platform/Assets.h"
#include "platform/PreferenceStore.h"
#include "platform/ScrollView.h"
#include "platform/Templates.h"
#include "profile/CurrencyManager.h"
#include "shell/UIExtentions.h"
#include "theme/ThemeManager.h"
#include "ui/LangaugeSelection.h"
#include "ui/LanguageButton.h"
#include "ui/SelectTheme.h"
#include "ui/ShellFixture.h"
#include "ui/ThemeButton.h"

using namespace ShellTest;
using namespace Tessera;

namespace {

class ThemeLanguageSelectionTest : public ShellFixture {
protected:
    // Registration happens in the constructor, so both templates are known before a test activates
    // a screen that needs them.
    ThemeLanguageSelectionTest() {
        // Builds the parts of a theme row that the tests read and wires them by hand. A field left
        // unset here would be null when a test or the component reaches for it.
        Engine::Templates::Register("ThemeButton", [](SceneObject* parent) {
            SceneObject* o = parent->GetScene().CreateObject("ThemeButton", parent);
            o->AddComponent<Engine::UIRect>();
            auto* b = o->AddComponent<ThemeButton>();
            b->imgBg = o->AddComponent<Engine::Image>();
            b->txtThemeName = TextUnder(o, "Name");
            b->btnSelect = ButtonUnder(o, "Select");
            b->btnUnlock = ButtonUnder(o, "Unlock");
            b->btnActive = ButtonUnder(o, "Active");
            // The price text hangs below the unlock button, so that button must be assigned first,
            // and the price disappears along with it.
            b->txtUnlockPrice = TextUnder(b->btnUnlock->Owner(), "Price");
            SceneObject* sample = parent->GetScene().CreateObject("Sample", o);
            sample->AddComponent<Engine::UIRect>();
            b->imgBlockSample = sample->AddComponent<Engine::Image>();
            b->imgBorder = parent->GetScene().CreateObject("Border", o);
            return o;
        });
        // Here the clickable Button sits on the row object itself, unlike a theme row with its
        // three child buttons. That is why the language tests fetch the Button from the row.
        Engine::Templates::Register("LanguageButton", [](SceneObject* parent) {
            SceneObject* o = parent->GetScene().CreateObject("LanguageButton", parent);
            o->AddComponent<Engine::UIRect>();
            o->AddComponent<Engine::Image>();
            o->AddComponent<Engine::Button>();
            auto* b = o->AddComponent<LanguageButton>();
            b->txtLangaugeName = TextUnder(o, "Name");
            b->imgCheckMark = parent->GetScene().CreateObject("Check", o);
            return o;
        });
    }

    // Attaches the component, sets its fields and only then activates the screen, so the list and
    // spacing are known when the component first runs. Returns the list object, whose children are
    // the rows.
    SceneObject* ThemeScreen() {
        SceneObject* screen = c().selectThemeScreen.Get();
        auto* select = screen->AddComponent<SelectTheme>();
        select->themeListContent = ScrolledList(screen);
        select->itemSpacing = 150;
        UIExtentions::Activate(screen, true);
        Step(2);  // the list is built in the first frame, its buttons start in the next
        return select->themeListContent.Get();
    }
    // A list content inside a scroll view, as the recycling list needs it.
    SceneObject* ScrolledList(SceneObject* screen, float height = 1000) {
        SceneObject* view = S().CreateObject("Scroll", screen);
        // The view's height decides how many rows are visible: at a spacing of 150 the default
        // 1000 shows between six and seven, and 300 shows exactly two.
        view->AddComponent<Engine::UIRect>()->SetSize({800, height});
        auto* scroll = view->AddComponent<Engine::ScrollView>();
        SceneObject* list = S().CreateObject("List", view);
        list->AddComponent<Engine::UIRect>();
        scroll->SetContent(list);
        return list;
    }
    // Rows carry the theme's name as their object name. The result is null when there is no such
    // child or it lacks the component, so tests assert on it before use.
    static ThemeButton* Theme(SceneObject* list, const char* name) {
        SceneObject* o = list->FindChild(name);
        return o ? o->GetComponent<ThemeButton>() : nullptr;
    }
    /// The theme's price as the settings give it.
    static int UnlockCost(const std::string& name) {
        // Reading the price from the shipped settings keeps the tests valid when a price changes.
        // An unknown name records a failure and yields 0.
        const auto settings = Engine::Assets::LoadJson("UIThemeSettings");
        for (const auto& theme : settings["allThemeConfigs"])
            if (theme["themeName"] == name)
                return theme["unlockCost"].get<int>();
        ADD_FAILURE() << "no theme " << name;
        return 0;
    }
};

TEST_F(ThemeLanguageSelectionTest, ListShowsEachThemeInItsState) {
    Step();
    SceneObject* list = ThemeScreen();
    ThemeButton* classic = Theme(list, "Classic");
    ThemeButton* candy = Theme(list, "Candy");
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(candy, nullptr);
    // One theme stands for each state: Classic is active, with its Active button and border on,
    // and Candy is locked, with a price and a faded sample.
    EXPECT_TRUE(classic->isActiveTheme);
    EXPECT_TRUE(classic->btnActive->Owner()->ActiveSelf());
    EXPECT_TRUE(classic->imgBorder->ActiveSelf());
    EXPECT_FALSE(candy->isUnlockedTheme);
    EXPECT_TRUE(candy->btnUnlock->Owner()->ActiveSelf());
    EXPECT_FALSE(candy->btnSelect->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(candy->imgBlockSample->GetColor().a, 0.1f);
    EXPECT_EQ(candy->txtUnlockPrice->GetText(), std::to_string(UnlockCost("Candy")));
    // Nothing was bought in this test, so the stored unlock mark for Classic must come from the
    // setup itself.
    EXPECT_EQ(Engine::Preferences().GetInt("ThemeUnlockStatus_Classic"), 1);
}

TEST_F(ThemeLanguageSelectionTest, AThemeIsBoughtFirstAndAppliedOnTheSecondPress) {
    Step();
    SceneObject* list = ThemeScreen();
    ThemeButton* candy = Theme(list, "Candy");
    ThemeButton* classic = Theme(list, "Classic");
    CurrencyManager* gems = CurrencyManager::Instance();
    const int start = gems->GetCurrentGemsBalance();
    const int price = UnlockCost("Candy");
    // The first press can only test the refusal if the opening balance is below the price, so the
    // test stops here otherwise.
    ASSERT_LT(start, price);

    candy->btnUnlock->Click();
    EXPECT_EQ(c().Peek(), "Shop") << "too few gems opens the shop";
    EXPECT_FALSE(candy->isUnlockedTheme);
    // The shop opened by the refused purchase is closed again, so that the second press starts
    // from the theme screen.
    UIExtentions::Deactivate(c().shopScreen.Get());
    // Brings the balance to the price plus 100 whatever it was before. With 50 gems and a price of
    // 300 it adds 350, which makes 400, and the purchase then leaves 100.
    gems->AddGems(price + 100 - start);
    Advance(0.4);

    candy->btnUnlock->Click();
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 100);
    // The purchase is stored and paid at once, while the current theme stays Classic until the
    // Select button is pressed.
    EXPECT_EQ(Engine::Preferences().GetInt("ThemeUnlockStatus_Candy"), 1);
    EXPECT_EQ(ThemeManager::Instance()->GetCurrentThemeName(), "Classic") << "not applied yet";
    // The swap from Unlock to Select and the full opacity of the sample are checked only after
    // this time has passed.
    Advance(1.25);
    EXPECT_FALSE(candy->btnUnlock->Owner()->ActiveSelf());
    EXPECT_TRUE(candy->btnSelect->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(candy->imgBlockSample->GetColor().a, 1.0f);

    candy->btnSelect->Click();
    EXPECT_EQ(ThemeManager::Instance()->GetCurrentThemeName(), "Candy");
    EXPECT_TRUE(candy->isActiveTheme);
    EXPECT_TRUE(candy->imgBorder->ActiveSelf());
    // Applying one theme must also take the active mark off the row that held it, so both rows are
    // checked.
    EXPECT_FALSE(classic->isActiveTheme);
    EXPECT_FALSE(classic->imgBorder->ActiveSelf());
    EXPECT_TRUE(classic->btnSelect->Owner()->ActiveSelf());
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 100) << "applying costs nothing";
}

TEST_F(ThemeLanguageSelectionTest, ALanguageChosenOnItsScreenRetranslatesTexts) {
    // The label is created before the first step, so it has its starting text before the language
    // changes.
    SceneObject* label = TextUnder(c().homeScreen.Get(), "PlayLabel")->Owner();
    label->AddComponent<LocalizedText>("txtPlay");
    Step();
    const std::string english = label->GetComponent<Engine::Text>()->GetText();
    // An empty starting text would let the later comparison with the Russian text pass without
    // proving a translation.
    ASSERT_FALSE(english.empty());

    SceneObject* screen = c().lanagueSelectionScreen.Get();
    auto* selection = screen->AddComponent<LangaugeSelection>();
    selection->languageListContent = ScrolledList(screen);
    selection->itemSpacing = 150;
    UIExtentions::Activate(screen, true);
    Step();
    SceneObject* list = selection->languageListContent.Get();
    LanguageButton* en = list->FindChild("English")->GetComponent<LanguageButton>();
    LanguageButton* ru = list->FindChild("Russian")->GetComponent<LanguageButton>();
    EXPECT_TRUE(en->isActiveLangauge);
    EXPECT_TRUE(en->imgCheckMark->ActiveSelf());
    EXPECT_FALSE(ru->imgCheckMark->ActiveSelf());
    // A row shows the language's name in that language, while the row object is found by its
    // English name.
    EXPECT_EQ(ru->txtLangaugeName->GetText(), "Русский");

    ru->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Preferences().GetString("currentLang"), "RU");
    EXPECT_TRUE(ru->imgCheckMark->ActiveSelf());
    EXPECT_FALSE(en->imgCheckMark->ActiveSelf());
    const std::string russian = label->GetComponent<Engine::Text>()->GetText();
    EXPECT_NE(russian, english);
    // Being different from the English text is not enough; the label must show what the manager
    // now returns for the same tag.
    EXPECT_EQ(russian, LocalizationManager::Instance()->GetTextWithTag("txtPlay"));

    Advance(0.3);
    // A second press on the language already in use must leave it active and not switch it off.
    ru->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(ru->isActiveLangauge) << "pressing the active language changes nothing";
}

TEST_F(ThemeLanguageSelectionTest, AShortWindowRecyclesLanguageRowsAndTheLastOneStillWorks) {
    Step();
    SceneObject* screen = c().lanagueSelectionScreen.Get();
    auto* selection = screen->AddComponent<LangaugeSelection>();
    selection->languageListContent = ScrolledList(screen, 300);  // two rows show
    selection->itemSpacing = 150;
    UIExtentions::Activate(screen, true);
    Step(2);
    SceneObject* list = selection->languageListContent.Get();
    std::vector<const LocalizedLanguage*> enabled;
    // The pointers refer to the manager's own entries, because the loop variable is a reference.
    // Disabled languages are left out, so front and back are the first and last ones the list can
    // show.
    for (const LocalizedLanguage& l : LocalizationManager::Instance()->allLocalizedLanaguages) {
        if (l.isLanguageEnabled)
            enabled.push_back(&l);
    }
    // With four languages or fewer each could keep a row of its own, and the count below would say
    // nothing about recycling.
    ASSERT_GT(enabled.size(), 4u);
    // A height of 300 at a spacing of 150 shows two rows, and two spare ones make four.
    EXPECT_EQ(list->ChildCount(), 4u) << "the window's rows plus two, not one per language";

    // Position 0 is the bottom end of the list, so this jump brings the last language into view.
    list->Parent()->GetComponent<Engine::ScrollView>()->SetVerticalNormalizedPosition(0.0f);
    SceneObject* last = list->FindChild(enabled.back()->languageName);
    ASSERT_NE(last, nullptr) << "a recycled row took the last language";
    EXPECT_TRUE(last->ActiveSelf());
    // A reused row takes the name of its new language, so the first language can no longer be
    // found by name.
    EXPECT_EQ(list->FindChild(enabled.front()->languageName), nullptr);
    // Pressing the reused row shows that it acts for the language it now displays and not for the
    // one it held before.
    last->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(Engine::Preferences().GetString("currentLang"), enabled.back()->languageCode);
    EXPECT_TRUE(last->GetComponent<LanguageButton>()->imgCheckMark->ActiveSelf());
}

}  // namespace
