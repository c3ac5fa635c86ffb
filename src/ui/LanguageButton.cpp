/*
 * Ties one row of the language list to the current language. While enabled, the row listens to the
 * language change event and to the button on its own object. A press only passes the row's
 * language to LocalizationManager; the check mark is moved by OnLanguageChanged. SetLanaguage has
 * to run first, since presses and events both work from currentButtonLanaguage.
 */
#include "ui/LanguageButton.h"

#include "localization/LocalizationManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

void LanguageButton::OnEnabled() {
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage& lang) { OnLanguageChanged(lang); }, this);
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick().Attach([this] { OnLanagueButtonPressed(); }, this);
}

// Both handlers hold a bare this, so they are detached by the owner they were attached with.
void LanguageButton::OnDisabled() {
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick().DetachOwner(this);
}

void LanguageButton::SetLanaguage(const LocalizedLanguage& lang, bool isActive) {
    currentButtonLanaguage = lang;
    if (txtLangaugeName)
        txtLangaugeName->SetText(lang.langaugeDisplayName);
    isActiveLangauge = isActive;
    if (imgCheckMark)
        imgCheckMark->SetActive(isActive);
}

void LanguageButton::OnLanagueButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(0.25f);
    ButtonPress::Feedback();
    // Pressing the active language still gives feedback and blocks touches, but sets nothing.
    if (isActiveLangauge)
        return;
    LocalizationManager::Instance()->SetLocalizedLanguage(&currentButtonLanaguage);
}

// Languages are matched by languageCode alone, and a row whose mark is already right is left
// untouched.
void LanguageButton::OnLanguageChanged(const LocalizedLanguage& lang) {
    if (lang.languageCode == currentButtonLanaguage.languageCode && !isActiveLangauge) {
        if (imgCheckMark)
            imgCheckMark->SetActive(true);
        isActiveLangauge = true;
        return;
    }
    if (lang.languageCode != currentButtonLanaguage.languageCode) {
        if (isActiveLangauge && imgCheckMark)
            imgCheckMark->SetActive(false);
        isActiveLangauge = false;
    }
}

}  // namespace Tessera
