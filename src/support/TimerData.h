#pragma once

#include <tuple>
#include <utility>

#include "support/AbsTimerData.h"

namespace Support {

/// A timer record that calls its callback with the arguments stored at registration
/// (none, or one to three).
template <class... Args>
class TimerData final : public AbsTimerData {
public:
    TimerData(TimerHandler<Args...> handler, Args... args)
        : m_action(std::move(handler)), m_args(std::move(args)...) {}

    void DoAction() override {
        if (m_action.call)
            std::apply(m_action.call, m_args);
    }
    const TimerKey& Action() const override { return m_action.key; }
    bool HasAction() const override { return static_cast<bool>(m_action.call); }

private:
    TimerHandler<Args...> m_action;
    std::tuple<Args...> m_args;
};

}  // namespace Support
