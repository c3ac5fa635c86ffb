#include "ui/LangaugeSelection.h"
#include "ui/ListRow.h"

#include "localization/LocalizationManager.h"
#include "platform/UIRect.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/LanguageButton.h"

namespace Tessera {

void LangaugeSelection::OnFirstUpdate() {
    PrepareLanguageSelectionScreen();
}

void LangaugeSelection::PrepareLanguageSelectionScreen() {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager->hasInitialized)
        manager->Initialize();
    const LocalizedLanguage* current = manager->GetCurrentLanguage();
    if (current == nullptr)
        return;
    // A copy: adopting a language later must not move the list under the buttons.
    const LocalizedLanguage active = *current;
    for (const LocalizedLanguage& lang : manager->allLocalizedLanaguages) {
        if (lang.isLanguageEnabled)
            GetLanguageButton(lang, lang.languageCode == active.languageCode);
    }
}

Engine::SceneObject* LangaugeSelection::GetLanguageButton(const LocalizedLanguage& lang,
                                                          bool isActive) {
    Engine::SceneObject* object = SpawnListRow(languageButtonTemplate, languageListContent.Get(),
                                               lang.languageName, itemSpacing);
    if (object == nullptr)
        return nullptr;
    if (auto* button = object->GetComponent<LanguageButton>())
        button->SetLanaguage(lang, isActive);
    object->SetActive(true);
    return object;
}

void LangaugeSelection::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
