#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace Tessera {

/// The sound switch: a press toggles it in the profile, and the image shows its on or off sprite
/// whenever the switch changes.
class SoundButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnSound;
    Engine::Ref<Engine::Image> btnSoundImage;
    std::string soundOnSprite;
    std::string soundOffSprite;

    void OnSoundStatusChanged(bool enabled);

protected:
    void OnFirstUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::EventToken statusToken = 0;
};

}  // namespace Tessera
