#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/KeyedPriorityQueue.h"
#include "support/TimerData.h"

namespace Support {

/// The process-wide millisecond timer service. A callback registered with a start delay and an
/// interval runs when the service's clock reaches its due time; each callback has at most one
/// pending timer (a second registration replaces the first) and is cancelled by naming it.
/// Callbacks for "next frame" run once at the next tick.
///
/// The host calls Tick() once per frame. A tick spends at most MAX_TICK_TIME milliseconds on
/// due timers (the rest run at the next tick); a late repeating timer fires once, not in a
/// burst. Timers may be added or cancelled from any thread; callbacks run on the ticking one.
class TimerManager2 {
public:
    using TimerPtr = std::shared_ptr<AbsTimerData>;
    /// Milliseconds of a monotonic clock; replaceable so tests control time.
    using Clock = std::function<std::uint64_t()>;

    static constexpr std::int64_t MAX_TICK_TIME = 20;

    template <class... Args>
    static std::uint32_t AddTimer(std::uint32_t start, std::int32_t interval,
                                  TimerHandler<Args...> handler, Args... args) {
        auto p = std::make_shared<TimerData<Args...>>(std::move(handler), std::move(args)...);
        GetTimerData(*p, start, interval);
        return AddTimer(std::move(p));
    }
    static std::uint32_t AddTimer(TimerPtr p);

    template <class... Args>
    static void DelTimer(const TimerHandler<Args...>& handler) {
        DelTimer(handler.key);
    }
    static void DelTimer(const TimerKey& key);

    template <class... Args>
    static void CallNextFrame(TimerHandler<Args...> handler, Args... args) {
        auto p = std::make_shared<TimerData<Args...>>(std::move(handler), std::move(args)...);
        GetTimerData(*p, 0, 0);
        AddNextFrame(std::move(p));
    }
    static void AddNextFrame(TimerPtr p);

    static void Tick();
    static void Reset();

    /// Game time in milliseconds (0 without a running scene).
    static std::int32_t getCurrentTime();
    /// The service's own clock.
    static std::uint32_t CurrentTick();
    /// Milliseconds of the service's clock until a Tick() has a callback to run: 0 when one is
    /// due, -1 when none is pending.
    static std::int64_t MillisecondsUntilDue();
    static int PendingCount();
    static std::string timerlistinfo();

    static void SetClock(Clock clock);

    /// "hh:mm:ss", "m:ss" within the hour, and a coarse "N分钟" / "N小时" / "N天".
    static std::string getTimeFmt(std::uint32_t seconds);
    static std::string getTimeFm(std::uint32_t seconds);
    static std::string getTimeStr(std::uint32_t seconds);

private:
    static void GetTimerData(AbsTimerData& p, std::uint32_t start, std::int32_t interval);
};

}  // namespace Support
