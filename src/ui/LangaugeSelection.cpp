/*
 * Builds the list of enabled languages and marks the one in force. The screen keeps its own copy
 * of the languages, and the row callback looks entries up in it by index whenever a row is filled.
 * languages_ must therefore stay unchanged while the list is in use.
 */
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
    // The manager has to be set up before it is asked for the current language.
    if (!manager->hasInitialized)
        manager->Initialize();
    const LocalizedLanguage* current = manager->GetCurrentLanguage();
    if (current == nullptr)
        return;
    // Copies: adopting a language later must not move the list under the buttons.
    const LocalizedLanguage active = *current;
    languages_.clear();
    // Stays 0, the first row, when the active language is itself disabled.
    int selected = 0;
    for (const LocalizedLanguage& lang : manager->allLocalizedLanaguages) {
        if (!lang.isLanguageEnabled)
            continue;
        // The index counts enabled languages only: with the second of three disabled and the third
        // active, selected is 1.
        if (lang.languageCode == active.languageCode)
            selected = static_cast<int>(languages_.size());
        languages_.push_back(lang);
    }
    SpawnRecyclingList(
        languageButtonTemplate, languageListContent.Get(), static_cast<int>(languages_.size()),
        itemSpacing, selected, [this](Engine::SceneObject* row, int entry) {
            // The check mark follows the language in force when a row is filled.
            const LocalizedLanguage* now = LocalizationManager::Instance()->GetCurrentLanguage();
            const LocalizedLanguage& lang = languages_[entry];
            GetLanguageButton(row, lang, now && now->languageCode == lang.languageCode);
        });
}

Engine::SceneObject* LangaugeSelection::GetLanguageButton(Engine::SceneObject* row,
                                                          const LocalizedLanguage& lang,
                                                          bool isActive) {
    // Rows are reused for different entries, so the name and the button content are both set again
    // on each fill.
    row->SetName(lang.languageName);
    if (auto* button = row->GetComponent<LanguageButton>())
        button->SetLanaguage(lang, isActive);
    return row;
}

void LangaugeSelection::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
