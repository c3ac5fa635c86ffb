/*
 * Shows the profile's sound state as a sprite and toggles that state on a press. The click handler
 * leaves the image alone; the sprite follows through the profile's status event, which is attached
 * only while the component is enabled.
 */
#include "ui/SoundButton.h"

#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

void SoundButton::OnFirstUpdate() {
    // Fields set after the component was attached are shown from the first frame on.
    OnSoundStatusChanged(ProfileManager::Instance()->IsSoundEnabled());
    if (!btnSound)
        return;
    // This handler is not detached in OnDisabled, so it holds a Ref and tests it before use.
    Engine::Ref<SoundButton> self = this;
    btnSound->OnClick().Attach([self] {
        if (!self || !ButtonPress::Accept())
            return;
        ProfileManager::Instance()->ToggleSoundStatus();
    });
}

void SoundButton::OnEnabled() {
    statusToken = ProfileManager::OnSoundStatusChangedEvent.Attach(
        [this](bool enabled) { OnSoundStatusChanged(enabled); }, this);
    // Catches up with a change made while the component was disabled and not listening.
    OnSoundStatusChanged(ProfileManager::Instance()->IsSoundEnabled());
}

void SoundButton::OnDisabled() {
    ProfileManager::OnSoundStatusChangedEvent.Detach(statusToken);
}

void SoundButton::OnSoundStatusChanged(bool enabled) {
    if (btnSoundImage)
        btnSoundImage->SetSprite(enabled ? soundOnSprite : soundOffSprite);
}

}  // namespace Tessera
