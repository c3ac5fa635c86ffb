#include "ui/VersionLabel.h"

#include "localization/LocalizationManager.h"
#include "platform/Text.h"
#include "ui/UIText.h"

namespace Tessera {

void VersionLabel::OnCreated() {
    text_ = GetComponent<Engine::Text>();
}

void VersionLabel::OnEnabled() {
    LocalizationManager::OnLocalizationInitializedEvent.Attach(
        [this](const LocalizedLanguage&, bool) { Show(); }, this);
    LocalizationManager::OnLanguageChangedEvent.Attach([this](const LocalizedLanguage&) { Show(); },
                                                       this);
    Show();
}

void VersionLabel::OnDisabled() {
    LocalizationManager::OnLocalizationInitializedEvent.DetachOwner(this);
    LocalizationManager::OnLanguageChangedEvent.DetachOwner(this);
}

void VersionLabel::Show() {
    const LocalizationManager* manager = LocalizationManager::InstanceIfExists();
    if (text_ != nullptr && manager != nullptr && manager->LocalizesEveryText())
        text_->SetText(UIText::VersionLabel());
}

}  // namespace Tessera
