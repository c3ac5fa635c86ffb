#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Image.h"

namespace Tessera {

class ProfileManager;

/// One of the profile's on/off switches: a press toggles it in the profile, and the image shows
/// its on or off sprite whenever the switch changes. The four switches differ only in which
/// profile status, event and toggle they stand for.
class SwitchButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    std::string onSprite;
    std::string offSprite;

    void OnStatusChanged(bool enabled);

protected:
    struct Switch {
        Engine::Event<bool>& changed;
        bool (ProfileManager::*isEnabled)() const;
        void (ProfileManager::*toggle)();
    };

    explicit SwitchButton(const Switch& which) : which_(which) {}

    void OnFirstUpdate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsOn() const;

    const Switch which_;
    Engine::EventToken statusToken = 0;
};

class MusicButton final : public SwitchButton {
public:
    MusicButton();
};

class SoundButton final : public SwitchButton {
public:
    SoundButton();
};

class VibrationButton final : public SwitchButton {
public:
    VibrationButton();
};

class NotificationButton final : public SwitchButton {
public:
    NotificationButton();
};

}  // namespace Tessera
