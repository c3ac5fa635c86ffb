/*
 * Implements one on/off switch for four profile settings, with the setting described by an event
 * and two member function pointers in which_. A press calls the toggle and leaves the image alone;
 * the sprite follows from the event, heard only while enabled, and from a direct read of the
 * profile in OnEnabled and OnFirstUpdate.
 */
#include "ui/SwitchButton.h"

#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

bool SwitchButton::IsOn() const {
    return (ProfileManager::Instance()->*which_.isEnabled)();
}

void SwitchButton::OnFirstUpdate() {
    // Fields set after the component was attached are shown from the first frame on.
    OnStatusChanged(IsOn());
    if (!button)
        return;
    // Attached once and not removed in OnDisabled, so the handler checks its Ref before reaching
    // which_.
    Engine::Ref<SwitchButton> self = this;
    button->OnClick().Attach([self] {
        if (!self || !ButtonPress::Accept())
            return;
        (ProfileManager::Instance()->*self->which_.toggle)();
    });
}

void SwitchButton::OnEnabled() {
    statusToken = which_.changed.Attach([this](bool enabled) { OnStatusChanged(enabled); }, this);
    // Reads the state again, because changes made while disabled did not reach this listener.
    OnStatusChanged(IsOn());
}

void SwitchButton::OnDisabled() {
    which_.changed.Detach(statusToken);
}

void SwitchButton::OnStatusChanged(bool enabled) {
    if (image)
        image->SetSprite(enabled ? onSprite : offSprite);
}

// Switch stores the event by reference, so which_ listens to the profile's own event and not to a
// copy.
MusicButton::MusicButton()
    : SwitchButton({ProfileManager::OnMusicStatusChangedEvent, &ProfileManager::IsMusicEnabled,
                    &ProfileManager::ToggleMusicStatus}) {}

SoundButton::SoundButton()
    : SwitchButton({ProfileManager::OnSoundStatusChangedEvent, &ProfileManager::IsSoundEnabled,
                    &ProfileManager::ToggleSoundStatus}) {}

VibrationButton::VibrationButton()
    : SwitchButton({ProfileManager::OnVibrationStatusChangedEvent,
                    &ProfileManager::IsVibrationEnabled, &ProfileManager::TogglVibrationStatus}) {}

NotificationButton::NotificationButton()
    : SwitchButton({ProfileManager::OnNotificationStatusChangedEvent,
                    &ProfileManager::IsNotificationEnabled,
                    &ProfileManager::ToggleNotificationStatus}) {}

}  // namespace Tessera
