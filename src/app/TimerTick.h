#pragma once

#include "platform/Component.h"
#include "support/TimerManager2.h"

namespace Tessera {

/// Drives the support framework's timer service: one Tick() per frame.
class TimerTick : public Engine::Component {
protected:
    void OnUpdate(float /*dt*/) override { Support::TimerManager2::Tick(); }
};

}  // namespace Tessera
