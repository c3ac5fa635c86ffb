#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tessera {

/// The drag a hand shows (the tutorial's tip, the hint): while its object is shown, it travels from
/// `from` to `to` (anchored positions) in `seconds` and starts over, until the object is hidden
/// again.
class DragHandMotion : public Engine::Component {
public:
    Engine::Vector2 from;
    Engine::Vector2 to;
    float seconds = 1.2f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StopMotion();
};

}  // namespace Tessera
