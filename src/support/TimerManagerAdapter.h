/*
 * Lets code that holds an ITimerManager use the static timer service; the adapter adds no fields,
 * so its instances are interchangeable.
 */
#pragma once

#include "support/ITimerManager.h"

namespace Support {

/// Forwards to the process-wide TimerManager2.
class TimerManagerAdapter final : public ITimerManager {
public:
    std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval,
                           TimerHandler<> handler) override;
    void DelTimer(const TimerHandler<>& handler) override;
    std::int32_t getCurrentTime() override;
};

}  // namespace Support
