#pragma once

#include "platform/Event.h"
#include "platform/Provided.h"

namespace Tessera {

/// The player's four on/off switches as the sound, music and vibration see them. The profile
/// (`ProfileManager`) owns and stores them and is the one implementation.
class PlayerSwitches {
public:
    static inline Engine::Event<bool> OnSoundStatusChangedEvent;
    static inline Engine::Event<bool> OnMusicStatusChangedEvent;
    static inline Engine::Event<bool> OnVibrationStatusChangedEvent;
    static inline Engine::Event<bool> OnNotificationStatusChangedEvent;

    /// The profile, found or created.
    static PlayerSwitches* Instance() { return Engine::Provided<PlayerSwitches>::Instance(); }

    virtual ~PlayerSwitches() = default;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsVibrationEnabled() const = 0;
    virtual bool IsNotificationEnabled() const = 0;
};

}  // namespace Tessera
