#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/TimerHandler.h"

namespace Support {

/// One pending timer of the timer queue: its interval, id and due time on the queue's clock.
class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;

    /// Repeat interval in milliseconds; 0 or less fires once.
    std::int32_t NInterval() const { return m_nInterval; }
    void SetNInterval(std::int32_t v) { m_nInterval = v; }
    std::uint32_t NTimerId() const { return m_nTimerId; }
    void SetNTimerId(std::uint32_t v) { m_nTimerId = v; }
    std::uint64_t UnNextTick() const { return m_unNextTick; }
    void SetUnNextTick(std::uint64_t v) { m_unNextTick = v; }

    virtual void DoAction() = 0;
    /// The callback's identity (the queue's key).
    virtual const TimerKey& Action() const = 0;
    virtual bool HasAction() const = 0;
    std::string GetDebugInfo() const;

protected:
    std::int32_t m_nInterval = 0;
    std::uint32_t m_nTimerId = 0;
    std::uint64_t m_unNextTick = 0;
};

inline std::string AbsTimerData::GetDebugInfo() const {
    if (!HasAction())
        return "null action";
    char target[32];
    std::snprintf(target, sizeof target, "%p", Action().target);
    return std::string("target:") + target + ",method:" + Action().method;
}

}  // namespace Support
