#pragma once

#include "platform/Component.h"
#include "support/TimerManager2.h"

namespace Tessera {

/// Drives the support framework's timer service: one Tick() per frame.
class TimerTick : public Engine::Component {
protected:
    void OnUpdate(float /*dt*/) override { Support::TimerManager2::Tick(); }
    double UpdateDue() const override {
        const std::int64_t ms = Support::TimerManager2::MillisecondsUntilDue();
        return ms < 0 ? kNeverDue : Time() + static_cast<double>(ms) / 1000.0;
    }
};

}  // namespace Tessera
