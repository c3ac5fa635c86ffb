/*
 * Shows the profile's music setting and toggles it on a press. The press handler leaves the image
 * alone; OnMusicStatusChanged sets the sprite, from the status event or a direct read of the
 * profile.
 */
#include "ui/MusicButton.h"

#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

void MusicButton::OnFirstUpdate() {
    // Fields set after the component was attached are shown from the first frame on.
    OnMusicStatusChanged(ProfileManager::Instance()->IsMusicEnabled());
    if (!btnMusic)
        return;
    // The click handler is not detached on disable, so it checks through a Ref that this component
    // still exists.
    Engine::Ref<MusicButton> self = this;
    btnMusic->OnClick().Attach([self] {
        if (!self || !ButtonPress::Accept())
            return;
        ProfileManager::Instance()->ToggleMusicStatus();
    });
}

void MusicButton::OnEnabled() {
    statusToken = ProfileManager::OnMusicStatusChangedEvent.Attach(
        [this](bool enabled) { OnMusicStatusChanged(enabled); }, this);
    // Changes made while disabled were not heard, so the current state is read again.
    OnMusicStatusChanged(ProfileManager::Instance()->IsMusicEnabled());
}

void MusicButton::OnDisabled() {
    ProfileManager::OnMusicStatusChangedEvent.Detach(statusToken);
}

void MusicButton::OnMusicStatusChanged(bool enabled) {
    if (btnMusicImage)
        btnMusicImage->SetSprite(enabled ? musicOnSprite : musicOffSprite);
}

}  // namespace Tessera
