#include "support/TimerManager2.h"

#include <chrono>
#include <exception>

#include "platform/ClassState.h"
#include "platform/Scene.h"
#include "support/LoggerHelper.h"

namespace Support {

namespace {

std::uint64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A stopwatch over the replaceable clock: not running until the first restart.
struct Stopwatch {
    bool running = false;
    std::uint64_t startedAt = 0;
    std::uint64_t Elapsed(std::uint64_t now) const { return running ? now - startedAt : 0; }
};

struct State final : Engine::ClassState {
    std::uint32_t m_nNextTimerId = 0;
    KeyedPriorityQueue<TimerKey, TimerManager2::TimerPtr, std::uint64_t, TimerKeyHash> m_queue;
    std::vector<TimerManager2::TimerPtr> m_nextCall;
    std::recursive_mutex m_queueLock;
    Stopwatch m_stopWatch;
    // Service time in milliseconds. It stands still between ticks, so timers added there count
    // from the same instant.
    std::uint32_t m_unTick = 0;
    std::uint64_t prevTick = 0;
    TimerManager2::Clock clock = SteadyMilliseconds;

    std::uint64_t Now() const { return clock ? clock() : SteadyMilliseconds(); }

    // Also drops the next-frame list, the stopwatch and a replaced clock, which
    // TimerManager2::Reset leaves alone.
    void Reset() override {
        std::lock_guard lock(m_queueLock);
        m_nNextTimerId = 0;
        m_queue.Clear();
        m_nextCall.clear();
        m_stopWatch = {};
        m_unTick = 0;
        prevTick = 0;
        clock = SteadyMilliseconds;
    }
};

State& S() {
    static State state;
    return state;
}

std::string TwoDigits(std::uint32_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

void TimerManager2::GetTimerData(AbsTimerData& p, std::uint32_t start, std::int32_t interval) {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    p.SetNInterval(interval);
    p.SetNTimerId(++s.m_nNextTimerId);
    // The extra 1 keeps a timer with no delay out of the running tick: at m_unTick 1000, start 0
    // is due at 1001 and start 500 at 1501.
    p.SetUnNextTick(static_cast<std::uint32_t>(start + s.m_unTick + 1u));
}

std::uint32_t TimerManager2::AddTimer(TimerPtr p) {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    const TimerKey key = p->Action();
    const std::uint64_t due = p->UnNextTick();
    const std::uint32_t id = p->NTimerId();
    s.m_queue.Enqueue(key, std::move(p), due);
    return id;
}

void TimerManager2::DelTimer(const TimerKey& key) {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    s.m_queue.Remove(key);
}

void TimerManager2::AddNextFrame(TimerPtr p) {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    // The first entry for a callback wins and a later one is dropped with its arguments, unlike
    // the queue, where the newer timer replaces the older.
    for (const TimerPtr& q : s.m_nextCall) {
        if (q->Action() == p->Action())
            return;
    }
    s.m_nextCall.push_back(std::move(p));
}

void TimerManager2::Tick() {
    State& s = S();
    const std::uint64_t now = s.Now();
    // The first tick adds 0 because the stopwatch is not running yet, so the counter does not jump
    // to the clock's raw reading.
    s.m_unTick += static_cast<std::uint32_t>(s.m_stopWatch.Elapsed(now));
    s.m_stopWatch = {true, now};

    // The time limit is checked between callbacks, so a slow one is not cut short; timers left
    // over keep their due tick.
    while (PendingCount() > 0 &&
           s.m_stopWatch.Elapsed(s.Now()) < static_cast<std::uint64_t>(MAX_TICK_TIME)) {
        TimerPtr p;
        {
            std::lock_guard lock(s.m_queueLock);
            p = s.m_queue.Peek();
            if (!p || s.m_unTick < p->UnNextTick())
                break;
            s.m_queue.Dequeue();
        }
        s.prevTick = p->UnNextTick();
        if (p->NInterval() <= 0) {
            try {
                p->DoAction();
            } catch (const std::exception& e) {
                LoggerHelper::Error(std::string("do action error:") + e.what());
                // The timer is already off the queue, so this cancels one registered under the
                // same key in the meantime.
                DelTimer(p->Action());
            }
            continue;
        }
        std::uint64_t next = p->UnNextTick() + static_cast<std::uint64_t>(p->NInterval());
        // A timer due at 1000 with interval 100 goes to 1100 if the counter is at 1050, which
        // keeps its rhythm; at 1350 the missed runs are skipped and it goes to 1450.
        if (next < s.m_unTick)
            next = s.m_unTick + static_cast<std::uint64_t>(p->NInterval());
        // The due test above reads the record while the queue sorts by the value passed, so both
        // must get the same tick.
        p->SetUnNextTick(next);
        {
            // Re-registered before it runs, so the callback may cancel itself.
            std::lock_guard lock(s.m_queueLock);
            s.m_queue.Enqueue(p->Action(), p, next);
        }
        try {
            p->DoAction();
        } catch (const std::exception& e) {
            LoggerHelper::Except(
                e, std::string("do action error:") + e.what() + ",desc:" + p->GetDebugInfo());
        }
    }

    // Callbacks added while the list runs (from here or another thread) run in this pass too.
    for (std::size_t i = 0;; ++i) {
        TimerPtr p;
        {
            std::lock_guard lock(s.m_queueLock);
            if (i >= s.m_nextCall.size()) {
                s.m_nextCall.clear();
                break;
            }
            // An index and a copied pointer stay valid when a callback grows the list. Entries
            // that have run stay listed until the end, so AddNextFrame cannot add the same
            // callback twice to one pass.
            p = s.m_nextCall[i];
        }
        try {
            p->DoAction();
        } catch (const std::exception& e) {
            LoggerHelper::Error(std::string("m_nextCall do action error:") + e.what());
        }
    }
}

void TimerManager2::Reset() {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    s.m_unTick = 0;
    s.m_nNextTimerId = 0;
    while (s.m_queue.Count() > 0)
        s.m_queue.Dequeue();
}

std::int32_t TimerManager2::getCurrentTime() {
    const Engine::Scene* scene = Engine::Scene::Current();
    return scene ? static_cast<std::int32_t>(scene->Time() * 1000.0) : 0;
}

std::uint32_t TimerManager2::CurrentTick() {
    return S().m_unTick;
}

std::int64_t TimerManager2::MillisecondsUntilDue() {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    if (!s.m_nextCall.empty())
        return 0;
    const TimerPtr p = s.m_queue.Peek();
    if (!p)
        return -1;
    const std::uint64_t clock = s.m_unTick + s.m_stopWatch.Elapsed(s.Now());
    return p->UnNextTick() <= clock ? 0 : static_cast<std::int64_t>(p->UnNextTick() - clock);
}

int TimerManager2::PendingCount() {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    return s.m_queue.Count();
}

std::string TimerManager2::timerlistinfo() {
    State& s = S();
    std::lock_guard lock(s.m_queueLock);
    std::string out;
    for (const TimerPtr& p : s.m_queue.Values()) {
        out += "\n time: " + std::to_string(p->NInterval()) +
               "\n   actionName: " + (p->HasAction() ? p->Action().method : std::string("null")) +
               "   \nDeclaringType: " + p->GetDebugInfo();
    }
    return out;
}

void TimerManager2::SetClock(Clock clock) {
    S().clock = std::move(clock);
}

std::string TimerManager2::getTimeFmt(std::uint32_t seconds) {
    // 3725 seconds are 1 hour and a rest of 125, which gives "01:02:05".
    const std::uint32_t rest = seconds % 3600;
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(rest / 60) + ":" + TwoDigits(rest % 60);
}

std::string TimerManager2::getTimeFm(std::uint32_t seconds) {
    // Whole hours are dropped: 3725 gives "2:05".
    const std::uint32_t rest = seconds % 3600;
    return std::to_string(rest / 60) + ":" + TwoDigits(rest % 60);
}

std::string TimerManager2::getTimeStr(std::uint32_t seconds) {
    // Divisions round down, so 3599 is 59 minutes and 7199 is 1 hour.
    if (seconds < 3600)
        return std::to_string(seconds / 60) + "分钟";
    if (seconds < 86400)
        return std::to_string(seconds / 3600) + "小时";
    return std::to_string(seconds / 86400) + "天";
}

}  // namespace Support
