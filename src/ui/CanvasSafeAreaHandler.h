#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tessera {

/// Moves a full-screen rectangle clear of a notch or status area at the top of the screen:
/// when the safe area leaves an inset at the top, the rectangle takes the designed offsets.
/// On the desktop the safe area is the whole window, so nothing changes there.
class CanvasSafeAreaHandler : public Engine::Component {
public:
    CanvasSafeAreaHandler(Engine::Vector2 offsetMin_, Engine::Vector2 offsetMax_)
        : offsetMin(offsetMin_), offsetMax(offsetMax_) {}

    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;

    /// Screen pixels between the top of the safe area and the top of the screen.
    static float TopInset();

protected:
    void OnCreated() override;
};

}  // namespace Tessera
