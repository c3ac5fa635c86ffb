/*
 * Keeps a text widget translated by fetching its tag's text from the localization manager when the
 * component is enabled and on the manager's announcements. Both subscriptions are registered with
 * the component as owner, so disabling can detach them by that owner and their captured pointer is
 * not called afterwards.
 */
#include "localization/LocalizedText.h"

#include "localization/LocalizationManager.h"
#include "platform/Text.h"

namespace Tessera {

void LocalizedText::OnCreated() {
    text_ = GetComponent<Engine::Text>();
    if (txtTag.empty())
        SetEnabled(false);
}

void LocalizedText::OnEnabled() {
    LocalizationManager::OnLocalizationInitializedEvent.Attach(
        [this](const LocalizedLanguage& l, bool s) { OnLocalizationInitialized(l, s); }, this);
    LocalizationManager::OnLanguageChangedEvent.Attach(
        [this](const LocalizedLanguage& l) { OnLanguageChanged(l); }, this);
    // Announcements made while the component was off were missed, so it catches up here.
    LocalizeContent();
}

void LocalizedText::OnDisabled() {
    LocalizationManager::OnLocalizationInitializedEvent.DetachOwner(this);
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void LocalizedText::LocalizeContent() {
    // The manager may not exist yet; the text then waits for an announcement.
    const LocalizationManager* manager = LocalizationManager::InstanceIfExists();
    if (text_ == nullptr || manager == nullptr || !manager->hasLanguageChanged)
        return;
    text_->SetText(manager->GetTextWithTag(txtTag));
}

void LocalizedText::OnLocalizationInitialized(const LocalizedLanguage& /*lang*/, bool supported) {
    if (supported)
        LocalizeContent();
}

void LocalizedText::OnLanguageChanged(const LocalizedLanguage& /*lang*/) {
    LocalizeContent();
}

}  // namespace Tessera
