#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace Tessera {

/// The vibration switch: a press toggles it in the profile, and the image shows its on or off
/// sprite whenever the switch changes.
class VibrationButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnVibration;
    Engine::Ref<Engine::Image> btnVibrationImage;
    std::string VibrationOnSprite;
    std::string VibrationOffSprite;

    void OnVibrationStatusChanged(bool enabled);

protected:
    void OnFirstUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::EventToken statusToken = 0;
};

}  // namespace Tessera
