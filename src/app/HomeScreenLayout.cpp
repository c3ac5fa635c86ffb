/*
 * Lays out the home screen and connects its buttons to two components, HomeScreen for starting
 * games and OptionPanel for the shortcut row. The layout makes no decisions: each click goes
 * through a Ref to a method of one of them. The mode buttons must be stored in HomeScreen before
 * the progress labels are added, because that step reads them back from there.
 */
#include "app/HomeScreenLayout.h"

#include <utility>

#include "app/LayoutKit.h"
#include "platform/UIRect.h"
#include "session/BtnProgressScript.h"
#include "ui/HomeScreen.h"
#include "ui/OptionPanel.h"

namespace Tessera {

Engine::SceneObject* HomeScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "HomeScreen");
    // The canvas background shows through the home screen.
    LayoutKit::Panel(screen, "Logo", {0, 650}, {900, 300}, "")
        ->GetComponent<Engine::Image>()
        ->SetSprite("logo");

    auto* home = screen->AddComponent<HomeScreen>();
    Engine::Ref<HomeScreen> homeRef = home;
    // Makes a click handler with its mode fixed inside, so three buttons can share one HomeScreen
    // method. The Ref is tested at click time, and a click after the screen is gone does nothing.
    auto mode = [homeRef](GameMode m) {
        return [homeRef, m] {
            if (HomeScreen* h = homeRef.Get())
                h->OnModeButtonPressed(m);
        };
    };
    LayoutKit::ActionButton(screen, "PlayButton", "txtPlay", {0, 330}, {700, 150}, [homeRef] {
        if (HomeScreen* h = homeRef.Get())
            h->OnPlayButtonPressed();
    });
    // The mode buttons are 150 high and 170 apart, from y 150 down to -360, which leaves gaps of
    // 20; the play button above keeps a gap of 30.
    home->btnClassicMode = LayoutKit::ActionButton(screen, "ClassicMode", "txtClassicMode",
                                                   {0, 150}, {700, 150}, mode(GameMode::Classic));
    home->btnTimeMode = LayoutKit::ActionButton(screen, "TimeMode", "txtTimeMode", {0, -20},
                                                {700, 150}, mode(GameMode::Timed));
    home->btnBlastMode = LayoutKit::ActionButton(screen, "BlastMode", "txtBlastMode", {0, -190},
                                                 {700, 150}, mode(GameMode::Blast));
    // Advance does not use the mode helper: its own HomeScreen method takes no mode, and the
    // button has a different colour tag.
    home->btnAdvanceMode = LayoutKit::ActionButton(
        screen, "AdvanceMode", "txtAdvanceMode", {0, -360}, {700, 150},
        [homeRef] {
            if (HomeScreen* h = homeRef.Get())
                h->OnAdvanceModeButtonPressed();
        },
        "ButtonSecondary");
    // Each mode button shows the score of the mode's stored game at its right end.
    const std::pair<Engine::Button*, GameMode> modes[] = {
        {home->btnClassicMode.Get(), GameMode::Classic},
        {home->btnTimeMode.Get(), GameMode::Timed},
        {home->btnBlastMode.Get(), GameMode::Blast},
        {home->btnAdvanceMode.Get(), GameMode::Advance},
    };
    for (const auto& [button, m] : modes) {
        // The script sits on the button and not on the label, so it stays active while the label
        // is hidden. The label covers 160 to 340 from the button's centre, just inside the right
        // edge at 350.
        auto* progress = button->Owner()->AddComponent<BtnProgressScript>();
        progress->gameMode = m;
        progress->progressTxt = LayoutKit::Label(button->Owner(), "Progress", "", {250, 0},
                                                 {180, 80}, 40, "ButtonText");
        progress->progressTxt->Owner()->SetActive(false);
    }

    // The shortcut row along the bottom.
    Engine::SceneObject* row =
        LayoutKit::Panel(screen, "OptionPanel", {0, -720}, {1000, 160}, "PanelBG");
    auto* options = row->AddComponent<OptionPanel>();
    Engine::Ref<OptionPanel> self = options;
    // The same guarded forwarding as for the modes, but with the method itself as the parameter,
    // so that the table below can name one for each shortcut.
    auto call = [self](void (OptionPanel::*handler)()) {
        return [self, handler] {
            if (OptionPanel* p = self.Get())
                (p->*handler)();
        };
    };
    struct Shortcut {
        const char* name;
        const char* icon;
        void (OptionPanel::*handler)();
    };
    // A new shortcut is one more row here, but the positions are set for six: a seventh would be
    // centred at x = 560, outside the panel, which ends at 500.
    const Shortcut shortcuts[] = {
        {"SettingsButton", "icon_settings", &OptionPanel::OnSettingsButtonPressed},
        {"ShopButton", "icon_shop", &OptionPanel::OnShopButtonPressed},
        {"LanguageButton", "icon_language", &OptionPanel::OnLanguageButtonPressed},
        {"RateButton", "icon_rate", &OptionPanel::OnRateButtonPressed},
        {"ThemeButton", "icon_theme", &OptionPanel::OnThemeButtonPressed},
        {"RankButton", "icon_rank", &OptionPanel::OnRankButtonPressed},
    };
    // Centres run -400, -240, -80, 80, 240, 400, so the row is symmetric, with gaps of 30 between
    // buttons 130 wide.
    float x = -400;
    for (const Shortcut& s : shortcuts) {
        // The icons take the theme's icon colour: a button colour is too close to the panel's
        // in the dark themes.
        Engine::Button* b = LayoutKit::ActionButton(row, s.name, "", {x, 0}, {130, 130},
                                                    call(s.handler), "IconTint");
        b->GetComponent<Engine::Image>()->SetSprite(s.icon);
        // OptionPanel needs the theme and rank buttons as objects. They are recognised by handler
        // and not by position, so the table can be reordered freely, but giving either handler to
        // a second row would overwrite the stored button.
        if (s.handler == &OptionPanel::OnThemeButtonPressed)
            options->themeSettingButton = b->Owner();
        if (s.handler == &OptionPanel::OnRankButtonPressed)
            options->rankButton = b->Owner();
        x += 160;
    }
    return screen;
}

}  // namespace Tessera
