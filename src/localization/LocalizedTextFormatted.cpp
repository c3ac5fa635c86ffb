/*
 * Fills a text widget with a translated template and its two values, when enabled and on the
 * localization manager's announcements. Enabling and disabling pair the owner-tagged
 * subscriptions, and each route ends in one method that rebuilds the whole text from the tag.
 */
#include "localization/LocalizedTextFormatted.h"

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizationManager.h"
#include "platform/Text.h"

namespace Tessera {

void LocalizedTextFormatted::OnCreated() {
    text_ = GetComponent<Engine::Text>();
    if (txtTag.empty())
        SetEnabled(false);
}

void LocalizedTextFormatted::OnEnabled() {
    LocalizationManager::OnLocalizationInitializedEvent.Attach(
        [this](const LocalizedLanguage& l, bool s) { OnLocalizationInitialized(l, s); }, this);
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage& l) { OnLanguageChanged(l); }, this);
    // Covers announcements that went out while the component was off.
    LocalizeContent();
}

void LocalizedTextFormatted::OnDisabled() {
    LocalizationManager::OnLocalizationInitializedEvent.DetachOwner(this);
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void LocalizedTextFormatted::LocalizeContent() {
    const LocalizationManager* manager = LocalizationManager::InstanceIfExists();
    // Before the tables are loaded there is nothing to show but blanks; keep the design.
    if (text_ == nullptr || manager == nullptr || !manager->hasInitialized)
        return;
    // The values are read at each call, so code that changes them on an enabled component must
    // call LocalizeContent itself to show them before the next announcement.
    text_->SetText(LocalizationExtentions::FormatLocalized(manager->GetTextWithTag(txtTag),
                                                           formattedValue1, formattedValue2));
}

void LocalizedTextFormatted::OnLocalizationInitialized(const LocalizedLanguage& /*lang*/,
                                                       bool supported) {
    // With an unsupported language this announcement leaves the widget's text as it is.
    if (supported)
        LocalizeContent();
}

void LocalizedTextFormatted::OnLanguageChanged(const LocalizedLanguage& /*lang*/) {
    LocalizeContent();
}

}  // namespace Tessera
