#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace Tessera {

/// The music switch: a press toggles it in the profile, and the image shows its on or off sprite
/// whenever the switch changes.
class MusicButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnMusic;
    Engine::Ref<Engine::Image> btnMusicImage;
    std::string musicOnSprite;
    std::string musicOffSprite;

    void OnMusicStatusChanged(bool enabled);

protected:
    void OnFirstUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::EventToken statusToken = 0;
};

}  // namespace Tessera
