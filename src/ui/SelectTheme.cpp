/*
 * Builds the theme list once and fills its rows as they scroll. PrepareThemeSelectionScreen copies
 * the listed themes into themes_ and starts a recycling list, whose callback looks entries up
 * there and passes them to GetThemeButton. The screen also shows the currency balance button while
 * it is enabled.
 */
#include "ui/SelectTheme.h"
#include "ui/ListRow.h"

#include "platform/AssetError.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/UIRect.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "theme/ThemeManager.h"
#include "theme/UIThemeSettings.h"
#include "ui/ThemeButton.h"
#include "ui/UIController.h"

namespace Tessera {

void SelectTheme::OnEnabled() {
    UIController::Instance()->EnableCurrencyBalanceButton();
}

void SelectTheme::OnDisabled() {
    // The controller may already be gone when this screen is disabled. The delayed call is placed
    // on the controller and captures it, not this screen.
    if (UIController* controller = UIController::InstanceIfExists()) {
        controller->Invoke("DisableCurrencyBalanceButton", 0.1,
                           [controller] { controller->DisableCurrencyBalanceButton(); });
    }
}

void SelectTheme::OnFirstUpdate() {
    PrepareThemeSelectionScreen();
}

void SelectTheme::PrepareThemeSelectionScreen() {
    ThemeManager* manager = ThemeManager::Instance();
    // Without a current theme there is nothing to mark as selected, so no list is built.
    if (manager->GetCurrentTheme() == nullptr)
        return;
    UIThemeSettings settings;
    // A failed load is logged and leaves themes_ as it was.
    try {
        settings = UIThemeSettings::Load();
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string("Theme list not built: ") + e.what());
        return;
    }
    themes_.clear();
    int selected = 0;
    for (const ThemeConfig& config : settings.allThemeConfigs) {
        if (!config.IsListed())
            continue;
        // Themes that ship unlocked are recorded so, whether or not a row ever shows them.
        if (config.defaultStatus == 1)
            Engine::Preferences().SetInt(ThemeManager::UnlockKey(config.themeName), 1);
        // The size before the push is the index this theme is about to get. If no listed theme
        // matches, the list opens at entry 0.
        if (config.themeName == manager->GetCurrentThemeName())
            selected = static_cast<int>(themes_.size());
        themes_.push_back(config);
    }
    SpawnRecyclingList(
        themeButtonTemplate, themeListContent.Get(), static_cast<int>(themes_.size()), itemSpacing,
        selected, [this](Engine::SceneObject* row, int entry) {
            // Entries index themes_, so its order and size must not change while the list is in
            // use.
            const ThemeConfig& config = themes_[entry];
            // The active theme is compared again on each fill, so a row filled after a theme
            // change gets the right state.
            GetThemeButton(row, config,
                           config.themeName == ThemeManager::Instance()->GetCurrentThemeName());
        });
}

Engine::SceneObject* SelectTheme::GetThemeButton(Engine::SceneObject* row,
                                                 const ThemeConfig& setting, bool isActive) {
    // Rows are reused, so the name has to follow the theme the row now shows.
    row->SetName(setting.themeName);
    // A theme with no stored unlock key counts as locked. Those that ship unlocked had theirs
    // written while the list was prepared.
    const bool unlocked =
        Engine::Preferences().GetInt(ThemeManager::UnlockKey(setting.themeName), 0) == 1;
    if (auto* button = row->GetComponent<ThemeButton>())
        button->SetTheme(setting, unlocked, isActive);
    return row;
}

void SelectTheme::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
