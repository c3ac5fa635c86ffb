#include "ui/SettingsScreen.h"

#include "localization/LocalizationManager.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "types/PreferenceKeys.h"
#include "ui/UIController.h"
#include "ui/UIText.h"

namespace Tessera {

namespace {
void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}
}  // namespace

void SettingsScreen::OnFirstUpdate() {
    const AppSettings& settings = ProfileManager::Instance()->GetAppSettings();
    Show(dataSettingsOption,
         Engine::Preferences().GetInt(PreferenceKeys::kConsentRequired, 0) != 0);
    Show(supportButton, settings.enableSupportURL);
    Show(vibrationToggleButton, settings.enableVibrations);
    LocalizationManager* localization = LocalizationManager::Instance();
    int usable = 0;
    for (const LocalizedLanguage& lang : localization->allLocalizedLanaguages)
        usable += lang.isLanguageEnabled ? 1 : 0;
    Show(selectLanguageButton, localization->isLocalizationSupported && usable > 1);
    ShowVersion();
}

void SettingsScreen::OnEnabled() {
    // A label in the game's language is worded again for a language chosen meanwhile.
    if (LocalizationManager::Instance()->LocalizesEveryText())
        ShowVersion();
}

void SettingsScreen::ShowVersion() {
    if (!txtVersion)
        return;
    txtVersion->SetText(UIText::VersionLabel());
}

void SettingsScreen::OpenPageLater(std::string url) {
    Invoke("OpenURL", 0.2, [url] { UIController::Instance()->OpenPage(url); });
}

void SettingsScreen::OnSupportButtonPressed() {
    if (ButtonPress::Accept())
        OpenPageLater(ProfileManager::Instance()->GetAppSettings().supportURL);
}

void SettingsScreen::OnPrivacyPolicyButtonPressed() {
    if (ButtonPress::Accept())
        OpenPageLater(ProfileManager::Instance()->GetAppSettings().privacyPolicyURL);
}

void SettingsScreen::OnDataSettingsButtonPressed() {
    if (ButtonPress::Accept())
        UIController::Instance()->ShowConsentDialogue();
}

void SettingsScreen::OnSelectLanguageButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    UIController* controller = UIController::Instance();
    UIExtentions::Activate(controller->lanagueSelectionScreen.Get(), true);
    UIExtentions::Deactivate(Owner());
}

void SettingsScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
