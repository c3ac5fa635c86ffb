/*
 * Passes each call straight to the static TimerManager2, so timers added through an adapter and
 * those added there directly share one queue and one run of ids.
 */
#include "support/TimerManagerAdapter.h"

#include "support/TimerManager2.h"

namespace Support {

std::uint32_t TimerManagerAdapter::AddTimer(std::uint32_t start, std::int32_t interval,
                                            TimerHandler<> handler) {
    return TimerManager2::AddTimer(start, interval, std::move(handler));
}

void TimerManagerAdapter::DelTimer(const TimerHandler<>& handler) {
    TimerManager2::DelTimer(handler);
}

std::int32_t TimerManagerAdapter::getCurrentTime() {
    return TimerManager2::getCurrentTime();
}

}  // namespace Support
