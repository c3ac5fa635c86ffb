#pragma once

#include <cstdint>

#include "support/TimerHandler.h"

namespace Support {

/// The timer service as framework code sees it, so a test or another host can stand in.
class ITimerManager {
public:
    virtual ~ITimerManager() = default;
    virtual std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval,
                                   TimerHandler<> handler) = 0;
    virtual void DelTimer(const TimerHandler<>& handler) = 0;
    virtual std::int32_t getCurrentTime() = 0;
};

}  // namespace Support
