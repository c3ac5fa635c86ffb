/*
 * Builds a small stand-alone shell for interface tests: one canvas, the screens as plain hidden
 * objects, and a real controller whose fields are pointed at them. Tests then call the controller
 * or UIExtentions and let time pass through the harness, whose scene holds every object made here.
 * The constructor does all the wiring before the first frame, so a test that needs started
 * components has to call Step or Advance first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "localization/LocalizationManager.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/Pointer.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "ui/CommonMessageScreen.h"
#include "ui/TipView.h"
#include "ui/UIController.h"

namespace ShellTest {

/// A canvas with the named screens the controller knows, all hidden, and the controller on
/// its own object. Screens with `animated` carry an animator with a "Close" state.
class ShellFixture : public ::testing::Test {
protected:
    using SceneObject = Engine::SceneObject;

    // The canvas comes first because every screen is created under it, and the controller next
    // because c() dereferences it in each assignment that follows.
    ShellFixture() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        canvas = S().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        controller = S().CreateObject("UIController")->AddComponent<Tessera::UIController>();
        c().homeScreen = Screen("HomeScreen");
        c().gameScreen = Screen("GamePlay");
        c().shopScreen = Screen("Shop", true);
        c().settingScreen = Screen("Settings", true);
        c().consentScreen = Screen("ConsentSetting");
        c().reviewScreen = Screen("ReviewAppScreen", true);
        c().selectModeScreen = Screen("SelectMode", true);
        c().pauseGameScreen = Screen("PauseGame");
        c().rescueGameScreen = Screen("RescueGame");
        c().dailyRewardScreen = Screen("DailyRewardScreen");
        c().lanagueSelectionScreen = Screen("SelectLangauge");
        c().selectThemeScreen = Screen("SelectTheme");
        c().gameOverScreen = Screen("GameOver");
        MessageScreen();
        Tip();
        Currency();
        // Texts resolve at once instead of 0.1 s after start.
        Tessera::LocalizationManager::Instance()->Initialize();
    }

    Engine::Scene& S() { return h.GetScene(); }
    Tessera::UIController& c() { return *controller; }

    // The default leaves out the animator, which makes a screen close instantly; with one, closing
    // takes the 0.3 s of the clip. The object is hidden last, after its components have been
    // added, so every screen starts out closed.
    SceneObject* Screen(const std::string& name, bool animated = false) {
        SceneObject* o = S().CreateObject(name, canvas);
        o->AddComponent<Engine::UIRect>()->Stretch();
        if (animated) {
            auto* a = o->AddComponent<Engine::Animator>();
            a->AddState("Open");
            // The clip moves nothing. It gives closing a length, which the tests use to look at a
            // screen before and after its end.
            a->AddState("Close", Engine::AnimatorClip::Once(0.3f, [](SceneObject&, float) {}));
            a->SetDefaultState("Open");
        }
        o->SetActive(false);
        return o;
    }

    // Adds an image as well, so that callers can fetch it from the button's object when they need
    // a sprite to look at. The caller chooses the parent, and the new button is active at once.
    static Engine::Button* ButtonUnder(SceneObject* parent, const std::string& name) {
        SceneObject* o = parent->GetScene().CreateObject(name, parent);
        o->AddComponent<Engine::UIRect>();
        o->AddComponent<Engine::Image>();
        return o->AddComponent<Engine::Button>();
    }

    static Engine::Text* TextUnder(SceneObject* parent, const std::string& name) {
        SceneObject* o = parent->GetScene().CreateObject(name, parent);
        o->AddComponent<Engine::UIRect>();
        return o->AddComponent<Engine::Text>();
    }

    void MessageScreen() {
        SceneObject* o = Screen("CommonMessageScreen", true);
        message = o->AddComponent<Tessera::CommonMessageScreen>();
        message->txtTitle = TextUnder(o, "Title");
        message->txtDescription = TextUnder(o, "Description");
        message->btnConfirm = ButtonUnder(o, "Confirm");
        message->btnPositive = ButtonUnder(o, "Positive");
        message->btnNegative = ButtonUnder(o, "Negative");
        message->btnConfirmText = TextUnder(message->btnConfirm->Owner(), "Label");
        message->btnPositiveText = TextUnder(message->btnPositive->Owner(), "Label");
        message->btnNegativeText = TextUnder(message->btnNegative->Owner(), "Label");
        // Comes after the three buttons have been assigned, since it has to find them in the
        // fields.
        message->WireButtons();
        c().commonMessageScreen = o;
    }

    void Tip() {
        SceneObject* o = Screen("TipView");
        tip = o->AddComponent<Tessera::TipView>();
        // The bubble is a child of its own, so that placing a tip moves only the bubble and leaves
        // the full-size screen object where it is.
        SceneObject* bubble = S().CreateObject("Bubble", o);
        tip->tipContent = bubble->AddComponent<Engine::UIRect>();
        tip->txtTip = TextUnder(bubble, "Text");
        c().tipView = o;
    }

    // Not made with Screen, because this button stays active and is shown or hidden by its group's
    // alpha alone, starting at 0.
    void Currency() {
        SceneObject* o = S().CreateObject("CurrencyBalanceButton", canvas);
        o->AddComponent<Engine::UIRect>();
        o->AddComponent<Engine::UIGroup>()->SetAlpha(0.0f);
        c().currencyBalanceButton = o;
    }

    /// Steps frames of 1/60 s until at least `seconds` have passed.
    void Advance(double seconds) { h.Advance(seconds); }
    void Step(int frames = 1) { h.Step(frames); }
    // The press is ended after one frame, so further steps do not see it again. No extra time is
    // added, so an animated screen is still closing when this returns.
    void Back() {
        Engine::PointerInput::PressBack();
        Step();
        Engine::PointerInput::EndFrame();
    }
    /// How many button click sounds have played.
    static int ClickSounds() {
        auto& sound = static_cast<Engine::RecordingAudioDevice&>(Engine::GetAudioDevice());
        int n = 0;
        for (const auto& shot : sound.OneShots())
            n += shot.clip == "ButtonPress" ? 1 : 0;
        return n;
    }
    // A name that is not in the scene counts as not shown, so a misspelled name would let an
    // expectation of false pass. A screen under an inactive parent is not shown either.
    bool Shown(const char* name) {
        SceneObject* o = S().Find(name, true);
        return o != nullptr && o->ActiveInHierarchy();
    }

    // Declared before the pointers below, which refer to objects in its scene and must not be used
    // once it is gone.
    Engine::Harness h;
    SceneObject* canvas = nullptr;
    Tessera::UIController* controller = nullptr;
    Tessera::CommonMessageScreen* message = nullptr;
    Tessera::TipView* tip = nullptr;
};

}  // namespace ShellTest
