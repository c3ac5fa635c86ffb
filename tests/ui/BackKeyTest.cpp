#include <string>
#include <vector>

#include "platform/RecordingDevice.h"
#include "profile/ProfileManager.h"
#include "shell/UIExtentions.h"
#include "ui/ShellFixture.h"
#include "ui/UIText.h"

using namespace ShellTest;
using Tessera::UIExtentions;

namespace {

// Gives these tests their own suite name on the shared shell fixture.
class BackKeyTest : public ShellFixture {};

// Each row opens one screen above home and presses back once, with the flow settings as first
// designed and as shipped (where the key also closes the theme list and the daily reward).
struct Row {
    const char* top;
    bool closesInDesign;
    bool closesShipped;
};

TEST_F(BackKeyTest, EachTopScreenHasItsAction) {
    const std::vector<Row> rows = {
        {"SelectMode", true, true},
        {"Settings", true, true},
        {"PauseGame", true, true},
        {"SelectLangauge", true, true},
        {"Shop", true, true},
        {"ReviewAppScreen", true, true},
        {"RescueGame", true, true},
        {"GamePlay", false, false},
        {"DailyRewardScreen", false, true},
        {"ConsentSetting", false, false},
        {"SelectTheme", false, true},
        {"GameOver", false, false},
    };
    Step();
    const Tessera::AppSettings shipped = Tessera::ProfileManager::Instance()->GetAppSettings();
    ASSERT_TRUE(shipped.playerFlowSettings.backKeyPausesAndCloses);
    for (const bool design : {true, false}) {
        Tessera::AppSettings settings = shipped;
        settings.playerFlowSettings.backKeyPausesAndCloses = !design;
        Tessera::ProfileManager::Instance()->SetAppSettings(settings);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.top) + (design ? " (design)" : " (shipped)"));
            const bool closes = design ? row.closesInDesign : row.closesShipped;
            SceneObject* screen = S().Find(row.top, true);
            ASSERT_NE(screen, nullptr);
            UIExtentions::Activate(screen, true);
            Back();
            Advance(0.4);
            EXPECT_EQ(screen->ActiveSelf(), !closes);
            EXPECT_EQ(c().Peek(), closes ? "HomeScreen" : row.top);
            EXPECT_FALSE(Shown("CommonMessageScreen"));
            screen->SetActive(false);
            c().Pop(row.top);
        }
    }
}

TEST_F(BackKeyTest, HomeOpensTheQuitQuestionAndBackAgainClosesIt) {
    Step();
    Back();
    ASSERT_TRUE(Shown("CommonMessageScreen"));
    EXPECT_EQ(Tessera::UIText::Get("txtQuitTitle"), "Quit game") << "the English table";
    EXPECT_EQ(message->txtTitle->GetText(), Tessera::UIText::Get("txtQuitTitle"));
    EXPECT_EQ(message->txtDescription->GetText(), Tessera::UIText::Get("txtQuitConfirm"));
    EXPECT_TRUE(message->btnPositive->Owner()->ActiveSelf());
    EXPECT_TRUE(message->btnNegative->Owner()->ActiveSelf());
    EXPECT_FALSE(message->btnConfirm->Owner()->ActiveSelf());
    // The positive button carries No and the negative one Yes, so the positive one keeps the
    // player in the game.
    EXPECT_EQ(message->btnPositiveText->GetText(), Tessera::UIText::Get("txtNo"));
    EXPECT_EQ(message->btnNegativeText->GetText(), Tessera::UIText::Get("txtYes"));
    Advance(0.3);
    Back();
    Advance(0.35);
    EXPECT_FALSE(Shown("CommonMessageScreen"));
    EXPECT_EQ(c().Peek(), "HomeScreen");
}

TEST_F(BackKeyTest, QuitQuestionNoClosesTheDialog) {
    Step();
    Back();
    Advance(0.3);
    message->btnPositive->Click();
    Advance(0.35);
    EXPECT_FALSE(Shown("CommonMessageScreen"));
    EXPECT_TRUE(Shown("HomeScreen"));
}

TEST_F(BackKeyTest, QuitQuestionYesSendsTheAppToTheBackgroundHalfASecondLater) {
    // Casting a reference throws std::bad_cast if another kind of device is installed, so the test
    // fails here and not on a bad pointer.
    auto& device = dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    Step();
    EXPECT_EQ(device.TargetFrameRate(), 60);
    Back();
    Advance(0.3);
    message->btnNegative->Click();
    // The two checks bracket the half second: nothing at 0.45 s, sent to the background by 0.55 s.
    Advance(0.45);
    EXPECT_EQ(device.BackgroundCount(), 0);
    Advance(0.1);
    EXPECT_EQ(device.BackgroundCount(), 1);
    EXPECT_FALSE(Shown("CommonMessageScreen"));
}

TEST_F(BackKeyTest, TwoPressesWithinAQuarterSecondActOnce) {
    Step();
    // Shop is opened last and so lies on top. The first press closes it, the second comes 0.1 s
    // later and is dropped, and the third, after the gate has reopened, closes Settings.
    UIExtentions::Activate(c().settingScreen.Get(), true);
    UIExtentions::Activate(c().shopScreen.Get(), true);
    Back();
    Advance(0.1);
    Back();
    Advance(0.5);
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_TRUE(Shown("Settings")) << "the second press came while the gate was closed";
    Back();
    Advance(0.5);
    EXPECT_FALSE(Shown("Settings"));
}

TEST_F(BackKeyTest, AnEmptyStackIgnoresTheKey) {
    Step();
    // Home is both hidden and popped, which leaves nothing on the stack to take the press.
    c().homeScreen->SetActive(false);
    c().Pop("HomeScreen");
    Back();
    EXPECT_FALSE(Shown("CommonMessageScreen"));
}

}  // namespace
