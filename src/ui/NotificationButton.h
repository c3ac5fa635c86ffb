#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace Tessera {

/// The notification switch: a press toggles it in the profile, and the image shows its on or off
/// sprite whenever the switch changes.
class NotificationButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnNotification;
    Engine::Ref<Engine::Image> btnNotificationImage;
    std::string notificationOnSprite;
    std::string notificationOffSprite;

    void OnNotificationStatusChanged(bool enabled);

protected:
    void OnFirstUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::EventToken statusToken = 0;
};

}  // namespace Tessera
