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
    object->SetAsLastSibling();
    if (Engine::UIRect* rect = object->Rect()) {
        // Rows hang from the top of the list, one below the other.
        const float index = static_cast<float>(object->SiblingIndex());
        if (itemSpacing > 0) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
        }
        rect->SetAnchoredPosition({0, -index * itemSpacing});
    }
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
