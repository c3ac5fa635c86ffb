#include "ui/LangaugeSelection.h"

#include "localization/LocalizationManager.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "ui/ButtonPress.h"
#include "ui/LanguageButton.h"
#include "ui/UIExtentions.h"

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
    Engine::SceneObject* object =
        Engine::Templates::Spawn(languageButtonTemplate, languageListContent.Get());
    if (object == nullptr)
        return nullptr;
    object->SetName(lang.languageName);
    object->GetTransform().SetLocalScale(Engine::Vector3::One());
    if (Engine::UIRect* rect = object->Rect())
        rect->SetAnchoredPosition({0, 0});
    object->SetAsLastSibling();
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
