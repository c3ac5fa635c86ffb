#include <gtest/gtest.h>

#include <string>

#include "app/GameScene.h"
#include "app/ShellScene.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "support/AdvertsOff.h"
#include "support/DesignFlow.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "ui/UIController.h"
#include "ui/UIText.h"

using namespace Tessera;

namespace {

// The whole menu shell, driven by taps at the screen position of named objects.
class ShellSceneTest : public ::testing::Test {
protected:
    // The asset root is set in the constructor, so it is in place before a test body can call
    // Start.
    ShellSceneTest() { Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets"); }

    void Start() {
        harness = std::make_unique<Engine::Harness>();
        // A test that wants its preferences on disk sets dataFolder before Start. The file store
        // goes in after the harness exists and before the shell is built, so that what the shell
        // reads during the build already comes from the file.
        if (!dataFolder.empty())
            Engine::PreferenceStore::InstallFile(dataFolder);
        parts = ShellScene::Build(harness->GetScene());
        SwitchAdvertsOff();
        harness->Advance(0.5);
    }
    // The old harness is destroyed before Start makes the next one. Assigning over it would
    // construct the new harness while the old one was still alive. dataFolder is kept, so the
    // second run opens the same stored data.
    void Restart() {
        harness.reset();
        Start();
    }
    // A missing path is recorded as a failure with its name, but the test runs on and the caller
    // receives null.
    Engine::SceneObject* Find(const std::string& path) {
        Engine::SceneObject* o = harness->GetScene().FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Taps the centre of the object, then lets the input gate open again.
    void Tap(const std::string& path) {
        // The assertion below returns from Tap only, not from the test that called it, so later
        // checks still run after a missed tap.
        Engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr);
        // The target is the middle of the world rectangle, converted to screen coordinates: x 100
        // with width 40 gives 120.
        const Engine::Rect r = o->Rect()->WorldRect();
        const Engine::Vector2 at =
            Engine::Camera::WorldToScreen({r.x + r.width / 2, r.y + r.height / 2, 0});
        Engine::PointerInput::Press(at);
        Engine::PointerInput::Release(at);
        harness->Advance(0.5);
    }
    // The key press gets one step in which to be noticed, then EndFrame closes that input frame
    // before the further half second runs.
    void Back() {
        Engine::PointerInput::PressBack();
        harness->Step();
        Engine::PointerInput::EndFrame();
        harness->Advance(0.5);
    }
    std::string Top() { return parts.controller->Peek(); }
    // The path has to exist even when the answer is expected to be false, because the result of
    // Find is used without a null check.
    bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }

    std::filesystem::path dataFolder;
    // Created by Start, not by the constructor, so a test can choose its data folder first.
    std::unique_ptr<Engine::Harness> harness;
    // Replaced on each Start; after a Restart, pointers taken from the earlier scene must not be
    // used.
    ShellScene::Parts parts;
};

TEST_F(ShellSceneTest, HomeBackKeyAsksToQuitAndNoKeepsTheGameOpen) {
    Start();
    EXPECT_EQ(Top(), "HomeScreen");
    Back();
    EXPECT_EQ(Top(), "CommonMessageScreen");
    EXPECT_EQ(Find("Canvas/SafeArea/CommonMessageScreen/Panel/Title")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              UIText::Get("txtQuitTitle"));
    // The button named Positive is the one that keeps the game open: home returns to the top and
    // the device has counted no move to the background.
    Tap("Canvas/SafeArea/CommonMessageScreen/Panel/Positive");
    EXPECT_EQ(Top(), "HomeScreen");
    EXPECT_FALSE(Shown("Canvas/SafeArea/CommonMessageScreen"));
    // The cast is to a reference, so a device of another type throws and fails the test instead of
    // being skipped.
    EXPECT_EQ(dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice()).BackgroundCount(), 0);
}

TEST_F(ShellSceneTest, SoundSwitchedOffInTheSettingsStaysOffAfterARestart) {
    // One folder serves both runs, which is what lets the second run see the switch made in the
    // first.
    TempFolder folder;
    dataFolder = folder.Path();
    Start();
    Tap("Canvas/SafeArea/HomeScreen/OptionPanel/SettingsButton");
    EXPECT_EQ(Top(), "Settings");
    Tap("Canvas/SafeArea/Settings/Panel/Sound/Switch");
    EXPECT_FALSE(ProfileManager::Instance()->IsSoundEnabled());
    EXPECT_EQ(Find("Canvas/SafeArea/Settings/Panel/Sound/Switch")
                  ->GetComponent<Engine::Image>()
                  ->Sprite(),
              "toggle_sound_off");

    Restart();
    // Checked before the settings screen is opened, so the value must come from the profile and
    // not from that screen.
    EXPECT_FALSE(ProfileManager::Instance()->IsSoundEnabled());
    Tap("Canvas/SafeArea/HomeScreen/OptionPanel/SettingsButton");
    EXPECT_EQ(Find("Canvas/SafeArea/Settings/Panel/Sound/Switch")
                  ->GetComponent<Engine::Image>()
                  ->Sprite(),
              "toggle_sound_off");
    Back();
    EXPECT_EQ(Top(), "HomeScreen");
    // The folder object ends with this body, while fixture members live on until later. Resetting
    // here ends the harness while its folder still exists.
    harness.reset();
}

TEST_F(ShellSceneTest, EveryShortcutOpensItsScreenAndTheBackKeyClosesTheClosableOnes) {
    Start();
    struct Case {
        const char* button;
        const char* screen;
        // False means that the loop leaves the screen through its own Close button instead of the
        // back key.
        bool backCloses;
    };
    const Case cases[] = {
        {"SettingsButton", "Settings", true},       {"ShopButton", "Shop", true},
        {"LanguageButton", "SelectLangauge", true}, {"RateButton", "ReviewAppScreen", true},
        {"ThemeButton", "SelectTheme", false},
    };
    for (const Case& k : cases) {
        // Adds the button's name to failures inside the loop, which would otherwise look alike for
        // each case.
        SCOPED_TRACE(k.button);
        Tap(std::string("Canvas/SafeArea/HomeScreen/OptionPanel/") + k.button);
        EXPECT_EQ(Top(), k.screen);
        if (k.backCloses) {
            Back();
        } else {
            Tap(std::string("Canvas/SafeArea/") + k.screen + "/Panel/Close");
        }
        EXPECT_EQ(Top(), "HomeScreen");
    }
    // The button is present in the scene but hidden; a missing object would already fail inside
    // Find.
    EXPECT_FALSE(Shown("Canvas/SafeArea/HomeScreen/OptionPanel/RankButton"));
}

TEST_F(ShellSceneTest, ListsFillFromTheShippedThemesAndLanguages) {
    Start();
    Tap("Canvas/SafeArea/HomeScreen/OptionPanel/ThemeButton");
    // Gives the list two more frames to create its rows before one is looked up by theme name.
    harness->Step(2);
    EXPECT_NE(
        harness->GetScene().FindByPath("Canvas/SafeArea/SelectTheme/Panel/List/Items/Classic"),
        nullptr);
    Tap("Canvas/SafeArea/SelectTheme/Panel/Close");
    Tap("Canvas/SafeArea/HomeScreen/OptionPanel/LanguageButton");
    EXPECT_NE(
        harness->GetScene().FindByPath("Canvas/SafeArea/SelectLangauge/Panel/List/Items/German"),
        nullptr);
}

}  // namespace

namespace {

// The expected text is read from the settings, so a change of the starting amount does not break
// the test.
TEST_F(ShellSceneTest, GemCounterShowsTheBalance) {
    Start();
    // A new player's balance is the settings' starting amount.
    EXPECT_EQ(Find("Canvas/Overlay/CurrencyBalanceButton/Balance")
                  ->GetComponent<Engine::Text>()
                  ->GetText(),
              std::to_string(ProfileManager::Instance()->GetAppSettings().defaultGemsAmount));
}

}  // namespace

namespace {

// The back key during play: ignored as first designed, the pause screen as shipped.
TEST(WholeSceneTest, AModeButtonStartsTheGameAndTheBackKeyPausesItAsShipped) {
    for (const bool design : {true, false}) {
        SCOPED_TRACE(design ? "design" : "shipped");
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::Harness h;
        SeedReturningPlayer(Engine::Preferences(), Engine::GetDevice().Now());
        BuildScene(h.GetScene());
        SwitchAdvertsOff();
        if (design)
            UseDesignFlow();
        h.Advance(0.5);
        UIController* c = UIController::Instance();
        EXPECT_EQ(c->Peek(), "HomeScreen");
        c->LoadGamePlay(GameMode::Classic);
        h.Advance(0.5);
        EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{"GamePlay"}));
        EXPECT_TRUE(c->IsGamePlay());
        Engine::PointerInput::PressBack();
        h.Step();
        Engine::PointerInput::EndFrame();
        h.Advance(0.5);
        EXPECT_EQ(c->Peek(), design ? "GamePlay" : "PauseGame");
    }
}

}  // namespace
