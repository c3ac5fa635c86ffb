#include <functional>

#include "platform/Canvas.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonAnimation.h"
#include "ui/CanvasSafeAreaHandler.h"
#include "ui/CanvasScaleHandler.h"
#include "ui/SettingButton.h"
#include "ui/ShellFixture.h"
#include "ui/ShopButton.h"
#include "ui/SwitchButton.h"

using namespace ShellTest;
using namespace Tessera;

namespace {

class SharedWidgetsTest : public ShellFixture {
public:
    // Public because the case table's lambdas call it through a SharedWidgetsTest reference, which
    // a derived test class may not do with a protected member. The sprite names are set after the
    // component is added, so callers step one frame before reading the image.
    template <class Toggle>
    SwitchButton* MakeToggle() {
        SceneObject* o = S().CreateObject("Toggle", canvas);
        o->AddComponent<Engine::UIRect>();
        SwitchButton* t = o->AddComponent<Toggle>();
        t->button = ButtonUnder(o, "Button");
        t->image = t->button->GetComponent<Engine::Image>();
        t->onSprite = "on";
        t->offSprite = "off";
        return t;
    }
};

TEST_F(SharedWidgetsTest, EachToggleFlipsItsProfileSwitchAndShowsIt) {
    // The toggles differ only by type, which a table cannot hold, so each case carries a function
    // that makes its toggle and another that reads its switch.
    struct Case {
        const char* key;
        std::function<SwitchButton*(SharedWidgetsTest&)> make;
        std::function<bool()> status;
    };
    ProfileManager* profile = ProfileManager::Instance();
    const Case cases[] = {
        {"isMusicEnabled", [](SharedWidgetsTest& f) { return f.MakeToggle<MusicButton>(); },
         [profile] { return profile->IsMusicEnabled(); }},
        {"isSoundEnabled", [](SharedWidgetsTest& f) { return f.MakeToggle<SoundButton>(); },
         [profile] { return profile->IsSoundEnabled(); }},
        {"isVibrationEnabled", [](SharedWidgetsTest& f) { return f.MakeToggle<VibrationButton>(); },
         [profile] { return profile->IsVibrationEnabled(); }},
        {"isNotificationEnabled",
         [](SharedWidgetsTest& f) { return f.MakeToggle<NotificationButton>(); },
         [profile] { return profile->IsNotificationEnabled(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.key);
        SwitchButton* toggle = k.make(*this);
        Engine::Button* button = toggle->button.Get();
        Engine::Image* image = toggle->image.Get();
        Step();
        EXPECT_EQ(image->Sprite(), "on");
        button->Click();
        EXPECT_FALSE(k.status());
        EXPECT_EQ(Engine::Preferences().GetInt(k.key), 1) << "stored as an is-off flag";
        EXPECT_EQ(image->Sprite(), "off");
        // No time has passed since the first press, so the switch must stay off instead of
        // flipping back.
        button->Click();
        EXPECT_FALSE(k.status()) << "a second press inside the gate's quarter second is refused";
        Advance(0.3);
        button->Click();
        EXPECT_TRUE(k.status());
        EXPECT_EQ(image->Sprite(), "on");
        // Lets the quarter second run out again, so that the next toggle's first press is not
        // refused.
        Advance(0.3);
    }
}

TEST_F(SharedWidgetsTest, AHiddenToggleCatchesUpWhenShownAgain) {
    SwitchButton* t = MakeToggle<MusicButton>();
    Step();
    t->Owner()->SetActive(false);
    ProfileManager::Instance()->ToggleMusicStatus();
    // A hidden toggle does not follow the profile, so the old sprite is still there. Showing it
    // again refreshes it at once, without a frame in between.
    EXPECT_EQ(t->image->Sprite(), "on");
    t->Owner()->SetActive(true);
    EXPECT_EQ(t->image->Sprite(), "off");
}

TEST_F(SharedWidgetsTest, EachShortcutTakesItsOwnButtonAndOpensItsScreenOnTop) {
    struct Case {
        const char* screen;
        std::function<ScreenShortcutButton*(SceneObject*)> add;
        std::function<Engine::Button*(ScreenShortcutButton*)> button;
    };
    const Case cases[] = {
        {"Settings", [](SceneObject* o) { return o->AddComponent<SettingButton>(); },
         [](ScreenShortcutButton* b) { return static_cast<SettingButton*>(b)->btnSetting.Get(); }},
        {"Shop", [](SceneObject* o) { return o->AddComponent<ShopButton>(); },
         [](ScreenShortcutButton* b) { return static_cast<ShopButton*>(b)->btnShop.Get(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.screen);
        Engine::Button* b = ButtonUnder(canvas, std::string(k.screen) + "Shortcut");
        ScreenShortcutButton* shortcut = k.add(b->Owner());
        EXPECT_EQ(k.button(shortcut), b);
        const int sounds = ClickSounds();
        Step();
        b->Click();
        EXPECT_EQ(c().Peek(), k.screen);
        EXPECT_EQ(ClickSounds(), sounds + 1);
        // A disabled shortcut lets go of its button's click.
        c().ProcessBackButton(k.screen);
        Advance(0.5);
        ASSERT_NE(c().Peek(), k.screen);
        shortcut->SetEnabled(false);
        b->Click();
        EXPECT_NE(c().Peek(), k.screen);
        Advance(0.3);
    }
}

TEST_F(SharedWidgetsTest, ButtonAnimationWithoutAnimatorStillPlaysTheFeedback) {
    Engine::Button* plain = ButtonUnder(canvas, "Plain");
    auto* quiet = plain->Owner()->AddComponent<ButtonAnimation>();
    Engine::Button* animated = ButtonUnder(canvas, "Animated");
    // The animator goes on before ButtonAnimation, so it is already there when that component is
    // added.
    auto* animator = animated->Owner()->AddComponent<Engine::Animator>();
    animated->Owner()->AddComponent<ButtonAnimation>();
    EXPECT_FALSE(quiet->doAnimate);
    Step();
    plain->Click();
    plain->Click();
    animated->Click();
    EXPECT_EQ(ClickSounds(), 3) << "no input gate here: every press plays";
    EXPECT_EQ(animator->LastTrigger(), "Press");
}

TEST_F(SharedWidgetsTest, ScaleMatchFollowsTheScreenRatio) {
    struct Case {
        float w, h, match;
    };
    // The ratio is the longer side over the shorter, so 1080x1920 and 1920x1080 agree. The limit
    // is 1.75 and belongs to the tall side: 1749/1000 is 1.749 and gives 1.0, while 1750/1000
    // gives 0.5.
    const Case cases[] = {{1080, 1920, 0.5f},
                          {1536, 2048, 1.0f},
                          {1920, 1080, 0.5f},
                          {1000, 1749, 1.0f},
                          {1000, 1750, 0.5f}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(CanvasScaleHandler::MatchFor(k.w, k.h), k.match) << k.w << "x" << k.h;

    // 1024/768 is about 1.33, below the limit, so the handler must set the match to 1.0 as soon as
    // it is added.
    Engine::Canvas::SetScreenSize({768, 1024});
    SceneObject* o = S().CreateObject("Ui");
    auto* canvasComponent = o->AddComponent<Engine::Canvas>();
    o->AddComponent<CanvasScaleHandler>();
    EXPECT_FLOAT_EQ(canvasComponent->MatchWidthOrHeight(), 1.0f);
    Engine::Canvas::SetScreenSize({1080, 1920});
}

TEST_F(SharedWidgetsTest, SafeAreaOffsetsApplyOnlyWithATopInset) {
    // Builds a new object for each safe area, because the offsets are read right after the handler
    // has been added.
    auto make = [&] {
        SceneObject* o = S().CreateObject("Safe", canvas);
        auto* rect = o->AddComponent<Engine::UIRect>();
        rect->Stretch();
        o->AddComponent<CanvasSafeAreaHandler>(Engine::Vector2{0, 0}, Engine::Vector2{0, -90});
        return rect;
    };
    Engine::Canvas::SetSafeArea({0, 0, 1080, 1920});
    EXPECT_EQ(make()->OffsetMax(), (Engine::Vector2{0, 0}));
    // The area ends 80 units below the top of the 1920 screen. The offset applied is still the
    // handler's own -90, so the inset only decides whether it applies and not how large it is.
    Engine::Canvas::SetSafeArea({0, 0, 1080, 1840});
    EXPECT_EQ(make()->OffsetMax(), (Engine::Vector2{0, -90}));
    Engine::Canvas::SetSafeArea({0, 0, 1080, 1920});
}

}  // namespace
