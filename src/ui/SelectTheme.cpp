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
    if (manager->GetCurrentTheme() == nullptr)
        return;
    UIThemeSettings settings;
    try {
        settings = UIThemeSettings::Load();
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string("Theme list not built: ") + e.what());
        return;
    }
    for (const ThemeConfig& config : settings.allThemeConfigs) {
        if (config.IsListed())
            GetThemeButton(config, config.defaultStatus,
                           config.themeName == manager->GetCurrentThemeName());
    }
}

Engine::SceneObject* SelectTheme::GetThemeButton(const ThemeConfig& setting,
                                                 int defaultUnlockStatus, bool isActive) {
    Engine::SceneObject* object =
        SpawnListRow(themeButtonTemplate, themeListContent.Get(), setting.themeName, itemSpacing);
    if (object == nullptr)
        return nullptr;
    object->SetActive(true);
    const std::string key = ThemeManager::UnlockKey(setting.themeName);
    if (defaultUnlockStatus == 1)
        Engine::Preferences().SetInt(key, 1);
    const bool unlocked = Engine::Preferences().GetInt(key, 0) == 1;
    if (auto* button = object->GetComponent<ThemeButton>())
        button->SetTheme(setting, unlocked, isActive);
    return object;
}

void SelectTheme::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
