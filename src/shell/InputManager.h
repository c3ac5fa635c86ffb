#pragma once

#include "platform/Singleton.h"

namespace Tessera {

/// The global input gate: lets one press through, then blocks every touch for a short time, so
/// a button cannot fire twice and animations can finish. Closing the gate also switches the
/// pointer dispatcher off, so no touch reaches any widget while it is closed.
///
/// The reopening is a delayed call ("EnableTouchAfterDelay"), which runs even while the
/// manager's object is hidden, so the gate can never stay shut by accident.
class InputManager : public Engine::Singleton<InputManager> {
public:
    /// Whether the gate is open; class-level, open at start.
    static bool IsTouchAvailable();

    /// True when the gate is open; with disableOnAvailable it then closes for `delay` seconds.
    bool canInput(float delay, bool disableOnAvailable);
    /// Closes the gate now and reopens it `delay` seconds after this call, replacing any
    /// reopening scheduled before (a later call extends or shortens the closed period).
    void DisableTouchForDelay(float delay);
    void DisableTouch();
    void EnableTouch();

    /// Read by the session controller (the shape-change tool acts without its dialog).
    bool isDebug = false;

private:
    void EnableTouchAfterDelay(float delay);
};

}  // namespace Tessera
