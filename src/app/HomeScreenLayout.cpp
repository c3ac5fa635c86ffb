#include "app/HomeScreenLayout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/LayoutKit.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "session/BtnProgressScript.h"
#include "theme/ImageSpriteTag.h"
#include "ui/HomeScreen.h"
#include "ui/OptionPanel.h"

namespace Tessera {

Engine::SceneObject* HomeScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "HomeScreen");
    // The canvas background shows through the home screen.
    const bool named =
        ProfileManager::Instance()->GetAppSettings().playerFlowSettings.homeSaysWhereYouAre;
    // The player-first home names the game above a smaller logo, clear of the gem counter.
    const Engine::Vector2 logoSize = named ? Engine::Vector2{660, 220} : Engine::Vector2{900, 300};
    Engine::SceneObject* logo = LayoutKit::Rect(
        screen, "Logo", named ? Engine::Vector2{0, 560} : Engine::Vector2{0, 650}, logoSize);
    // Three of the theme's own blocks, so the logo changes with the theme.
    const char* blocks[] = {"B6", "B4", "B3"};
    for (int i = 0; i < 3; ++i) {
        const float side = logoSize.y * 0.8f;
        Engine::Image* block = LayoutKit::Picture(
            logo, "Block" + std::to_string(i + 1),
            {logoSize.x * 0.34f * static_cast<float>(i - 1), 0}, {side, side}, "");
        block->Owner()->AddComponent<ImageSpriteTag>(blocks[i]);
    }
    if (named)
        LayoutKit::Label(screen, "GameName", "txtGameTitle", {0, 760}, {560, 120}, 96, "TitleText");

    auto* home = screen->AddComponent<HomeScreen>();
    Engine::Ref<HomeScreen> homeRef = home;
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
    home->btnClassicMode = LayoutKit::ActionButton(screen, "ClassicMode", "txtClassicMode",
                                                   {0, 150}, {700, 150}, mode(GameMode::Classic));
    home->btnTimeMode = LayoutKit::ActionButton(screen, "TimeMode", "txtTimeMode", {0, -20},
                                                {700, 150}, mode(GameMode::Timed));
    home->btnBlastMode = LayoutKit::ActionButton(screen, "BlastMode", "txtBlastMode", {0, -190},
                                                 {700, 150}, mode(GameMode::Blast));
    home->btnAdvanceMode = LayoutKit::ActionButton(
        screen, "AdvanceMode", "txtAdvanceMode", {0, -360}, {700, 150},
        [homeRef] {
            if (HomeScreen* h = homeRef.Get())
                h->OnAdvanceModeButtonPressed();
        },
        "ButtonSecondary");
    // The day's challenge opens its calendar, below the modes.
    home->btnDailyChallenge = LayoutKit::ActionButton(
        screen, "DailyChallenge", "txtDailyChallenge", {0, -530}, {700, 120},
        [homeRef] {
            if (HomeScreen* h = homeRef.Get())
                h->OnDailyChallengeButtonPressed();
        },
        "ButtonSecondary");
    // Each mode button shows the score of the mode's stored game at its right end.
    const std::pair<Engine::Button*, GameMode> modes[] = {
        {home->btnClassicMode.Get(), GameMode::Classic},
        {home->btnTimeMode.Get(), GameMode::Timed},
        {home->btnBlastMode.Get(), GameMode::Blast},
        {home->btnAdvanceMode.Get(), GameMode::Advance},
        {home->btnDailyChallenge.Get(), GameMode::Daily},
    };
    // The player-first home puts a line under the mode's name instead (what the mode stands
    // at: the stored game, the best score, the entry price).
    const bool line =
        ProfileManager::Instance()->GetAppSettings().playerFlowSettings.homeSaysWhereYouAre;
    for (const auto& [button, m] : modes) {
        auto* progress = button->Owner()->AddComponent<BtnProgressScript>();
        progress->gameMode = m;
        progress->hasEntryPrice = m == GameMode::Advance;
        progress->modeName = LayoutKit::ButtonLabel(button);
        progress->progressTxt = line ? LayoutKit::Label(button->Owner(), "Progress", "", {0, -38},
                                                        {640, 50}, 34, "ButtonText")
                                     : LayoutKit::Label(button->Owner(), "Progress", "", {250, 0},
                                                        {180, 80}, 40, "ButtonText");
        progress->progressTxt->Owner()->SetActive(false);
    }

    // The shortcut row along the bottom; the player-first home names each icon under it.
    Engine::SceneObject* row =
        LayoutKit::Panel(screen, "OptionPanel", {0, named ? -705.0f : -720.0f},
                         {1000, named ? 190.0f : 160.0f}, "PanelBG");
    auto* options = row->AddComponent<OptionPanel>();
    auto call = LayoutKit::Caller(options);
    struct Shortcut {
        const char* name;
        const char* icon;
        const char* label;
        void (OptionPanel::*handler)();
    };
    std::vector<Shortcut> shortcuts = {
        {"SettingsButton", "icon_settings", "txtShortcutSettings",
         &OptionPanel::OnSettingsButtonPressed},
        {"ShopButton", "icon_shop", "txtShortcutShop", &OptionPanel::OnShopButtonPressed},
        {"LanguageButton", "icon_language", "txtShortcutLanguage",
         &OptionPanel::OnLanguageButtonPressed},
        {"RateButton", "icon_rate", "txtShortcutRate", &OptionPanel::OnRateButtonPressed},
        {"ThemeButton", "icon_theme", "txtShortcutThemes", &OptionPanel::OnThemeButtonPressed},
        {"RankButton", "icon_rank", "txtShortcutRanks", &OptionPanel::OnRankButtonPressed},
    };
    if (ProfileManager::Instance()->GetAppSettings().showStatistics)
        shortcuts.push_back({"StatisticsButton", "icon_stats", "txtShortcutStats",
                             &OptionPanel::OnStatisticsButtonPressed});
    // Six fit at the row's first spacing; more close up to keep within the panel.
    const float step = std::min(160.0f, 980.0f / static_cast<float>(shortcuts.size()));
    const float icon = named ? 100.0f : 130.0f;
    float x = -step * static_cast<float>(shortcuts.size() - 1) / 2.0f;
    for (const Shortcut& s : shortcuts) {
        // The icons take the theme's icon colour: a button colour is too close to the panel's
        // in the dark themes.
        Engine::Button* b = LayoutKit::ActionButton(row, s.name, "", {x, named ? 28.0f : 0.0f},
                                                    {icon, icon}, call(s.handler), "IconTint");
        b->GetComponent<Engine::Image>()->SetSprite(s.icon);
        // Beside the button rather than in it, so the icon is still judged as an icon.
        if (named)
            LayoutKit::Label(row, std::string(s.name) + "Label", s.label, {x, -50}, {step - 28, 44},
                             30, "BodyText");
        if (s.handler == &OptionPanel::OnThemeButtonPressed)
            options->themeSettingButton = b->Owner();
        if (s.handler == &OptionPanel::OnRankButtonPressed)
            options->rankButton = b->Owner();
        x += step;
    }
    return screen;
}

}  // namespace Tessera
