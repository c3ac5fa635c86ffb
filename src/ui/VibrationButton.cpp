/*
 * Keeps the switch's image in step with the profile's vibration setting: a press only toggles the
 * profile, and the image follows from the profile's event.
 */
#include "ui/VibrationButton.h"

#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

void VibrationButton::OnFirstUpdate() {
    // Fields set after the component was attached are shown from the first frame on.
    OnVibrationStatusChanged(ProfileManager::Instance()->IsVibrationEnabled());
    if (!btnVibration)
        return;
    // The handler tests this reference first, so a press does nothing once it is empty.
    Engine::Ref<VibrationButton> self = this;
    btnVibration->OnClick().Attach([self] {
        if (!self || !ButtonPress::Accept())
            return;
        ProfileManager::Instance()->TogglVibrationStatus();
    });
}

void VibrationButton::OnEnabled() {
    statusToken = ProfileManager::OnVibrationStatusChangedEvent.Attach(
        [this](bool enabled) { OnVibrationStatusChanged(enabled); }, this);
    // Changes made while disabled were not heard, so the setting is read afresh.
    OnVibrationStatusChanged(ProfileManager::Instance()->IsVibrationEnabled());
}

void VibrationButton::OnDisabled() {
    ProfileManager::OnVibrationStatusChangedEvent.Detach(statusToken);
}

void VibrationButton::OnVibrationStatusChanged(bool enabled) {
    if (btnVibrationImage)
        btnVibrationImage->SetSprite(enabled ? VibrationOnSprite : VibrationOffSprite);
}

}  // namespace Tessera
