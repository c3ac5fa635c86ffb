/*
 * Shows the profile's notification setting and toggles it on a press. The click handler is
 * attached once, on the first update, while the status event is followed only between enabling and
 * disabling. The sprite is set in one place, OnNotificationStatusChanged.
 */
#include "ui/NotificationButton.h"

#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"

namespace Tessera {

void NotificationButton::OnFirstUpdate() {
    // Fields set after the component was attached are shown from the first frame on.
    OnNotificationStatusChanged(ProfileManager::Instance()->IsNotificationEnabled());
    if (!btnNotification)
        return;
    // The handler outlives a disable, hence the Ref it tests before acting.
    Engine::Ref<NotificationButton> self = this;
    btnNotification->OnClick().Attach([self] {
        if (!self || !ButtonPress::Accept())
            return;
        ProfileManager::Instance()->ToggleNotificationStatus();
    });
}

void NotificationButton::OnEnabled() {
    statusToken = ProfileManager::OnNotificationStatusChangedEvent.Attach(
        [this](bool enabled) { OnNotificationStatusChanged(enabled); }, this);
    // Catches up with a change made while the button was disabled and not listening.
    OnNotificationStatusChanged(ProfileManager::Instance()->IsNotificationEnabled());
}

void NotificationButton::OnDisabled() {
    ProfileManager::OnNotificationStatusChangedEvent.Detach(statusToken);
}

void NotificationButton::OnNotificationStatusChanged(bool enabled) {
    if (btnNotificationImage)
        btnNotificationImage->SetSprite(enabled ? notificationOnSprite : notificationOffSprite);
}

}  // namespace Tessera
