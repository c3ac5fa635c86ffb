/*
 * Tests a keyed priority queue, the timer manager and its time texts. The queue tests hold shared
 * integers, so a value can be compared with its priority or seen to be absent. The timer tests
 * share a fixture whose now field is the clock: a test adds timers, moves now through TickAfter,
 * and due callbacks run inside that Tick call, so counters can be checked right after it. Times
 * count from the Tick in the fixture's constructor, not from the clock's own zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ClassState.h"
#include "platform/Log.h"
#include "support/ITimerManager.h"
#include "support/KeyedPriorityQueue.h"
#include "support/TimerManager2.h"
#include "support/TimerManagerAdapter.h"

using namespace Support;

namespace {

using Queue = KeyedPriorityQueue<std::string, std::shared_ptr<int>, std::uint64_t>;

// A pointer lets the queue answer nullptr for no entry, which stays distinct from a stored 0.
std::shared_ptr<int> V(int v) {
    return std::make_shared<int>(v);
}

// Priorities double as values, so the order can be checked from what Dequeue returns. Of the 300
// entries, indexes 0, 3, up to 297 go by key: 100 removed, 200 left. A key map that fell out of
// step would return a wrong value or null for a later key.
TEST(KeyedPriorityQueue, DequeuesInPriorityOrderAndKeepsItsKeyMapThroughRemovals) {
    // The fixed seed gives the same priorities on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Queue q;
    std::vector<std::pair<std::uint64_t, std::string>> live;
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t p = random() % 40;  // many equal priorities
        const std::string key = "k" + std::to_string(i);
        q.Enqueue(key, V(static_cast<int>(p)), p);
        live.emplace_back(p, key);
    }
    // Remove every third by key; each returns its own value.
    for (std::size_t i = 0; i < live.size(); i += 3) {
        std::shared_ptr<int> removed = q.Remove(live[i].second);
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(static_cast<std::uint64_t>(*removed), live[i].first);
        EXPECT_EQ(q.Remove(live[i].second), nullptr) << "a key is there once";
    }
    EXPECT_EQ(q.Count(), 200);
    // Starts below 0, the smallest priority. The comparison allows equality because 300 keys share
    // 40 priorities.
    int previous = -1;
    while (q.Count() > 0) {
        const int v = *q.Dequeue();
        EXPECT_GE(v, previous);
        previous = v;
    }
    EXPECT_EQ(q.Dequeue(), nullptr);
    EXPECT_EQ(q.Peek(), nullptr);
}

// The lowest number is the head, and among equal numbers the newest entry goes first.
TEST(KeyedPriorityQueue, ANewEntryOfEqualPriorityTakesTheHeadAndAKeyIsHeldOnce) {
    Queue q;
    std::vector<std::pair<int, int>> heads;  // (old, new) head values, 0 for none
    q.OnFirstElementChanged([&](const std::shared_ptr<int>& o, const std::shared_ptr<int>& n) {
        heads.emplace_back(o ? *o : 0, n ? *n : 0);
    });
    q.Enqueue("a", V(1), 5);
    q.Enqueue("b", V(2), 5);
    EXPECT_EQ(*q.Peek(), 2) << "ties count as higher";
    q.Enqueue("c", V(3), 9);
    EXPECT_EQ(*q.Peek(), 2);
    q.Enqueue("a", V(4), 1);  // re-keyed: the old entry of "a" goes
    EXPECT_EQ(q.Count(), 3);
    EXPECT_EQ(*q.Peek(), 4);
    // Four calls to Enqueue give three head changes: "c" at 9 stays behind, and the old "a" was
    // already behind "b" when it was dropped, so its removal reports nothing.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 4}}), heads);

    // The bound is inclusive: "b" at 5 is found with bound 5, while "c" at 9 is not.
    EXPECT_EQ(*q.FindByPriority(5, [](const auto& v) { return *v == 2; }), 2);
    EXPECT_EQ(q.FindByPriority(5, [](const auto& v) { return *v == 3; }), nullptr)
        << "priority 9 lies above the bound";
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_TRUE(q.Keys().empty());
}

// A clock the test moves by hand; callbacks may move it too.
class TimerTest : public ::testing::Test {
protected:
    // The order matters: state is reset, then the clock is set, then the first Tick takes 100000
    // as the zero of CurrentTick. The clock lambda holds this, so it must not run once the fixture
    // is gone.
    TimerTest() {
        Engine::ClassState::ResetAll();
        TimerManager2::SetClock([this] { return now; });
        TimerManager2::Tick();  // starts the stopwatch
    }
    ~TimerTest() override { Engine::ClassState::ResetAll(); }

    void TickAfter(std::uint64_t ms) {
        now += ms;
        TimerManager2::Tick();
    }
    // Owner and name identify a timer, so two handlers made with the same name count as the same
    // callback. The count is held by reference and must outlive the timer.
    TimerHandler<> Counter(const std::string& name, int& count) {
        return {this, name, [&count] { ++count; }};
    }

    std::uint64_t now = 100000;
};

// The due time is clock + delay + 1: 1000 + 500 + 1 = 1501, so the tick at 1500 runs nothing.
TEST_F(TimerTest, AOneShotTimerRunsAtItsDueTimeOnce) {
    TickAfter(1000);
    ASSERT_EQ(TimerManager2::CurrentTick(), 1000u);
    int fired = 0;
    TimerManager2::AddTimer(500, 0, Counter("h", fired));  // due at 1501
    TickAfter(500);
    EXPECT_EQ(fired, 0);
    TickAfter(1);
    EXPECT_EQ(fired, 1);
    TickAfter(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(TimerManager2::PendingCount(), 0);
}

// The next due time is taken from the clock at the run, not from the missed due time. At 351 the
// timer runs once although 101, 201 and 301 have passed, and is next due at 351 + 100 = 451.
TEST_F(TimerTest, ALateRepeatingTimerFiresOnceAndIsNextDueOneIntervalAfterTheClock) {
    int fired = 0;
    TimerManager2::AddTimer(0, 100, Counter("r", fired));  // due at 1
    TickAfter(1);
    EXPECT_EQ(fired, 1);  // next due 101
    TickAfter(350);       // clock 351
    EXPECT_EQ(fired, 2) << "no burst to catch up";
    TickAfter(99);
    EXPECT_EQ(fired, 2);
    TickAfter(1);  // 451
    EXPECT_EQ(fired, 3);
}

TEST_F(TimerTest, OneTimerPerCallbackAndCancellingByNamingIt) {
    int a = 0, b = 0;
    TimerManager2::AddTimer(10, 0, Counter("same", a));
    // Replacing a timer still uses up a new id, hence 2 with one timer pending. Its due time is
    // 51, so the tick at 20 passes the replaced timer's 11 without a run.
    const std::uint32_t second = TimerManager2::AddTimer(50, 0, Counter("same", b));
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(TimerManager2::PendingCount(), 1);
    TickAfter(20);
    EXPECT_EQ(a + b, 0) << "the first registration was replaced";
    TickAfter(40);
    EXPECT_EQ(b, 1);

    // Through the interface, as framework code sees it.
    TimerManagerAdapter adapter;
    ITimerManager& timers = adapter;
    int c = 0;
    timers.AddTimer(10, 10, Counter("rep", c));
    TickAfter(11);
    EXPECT_EQ(c, 1);
    // This handler is a new object; it matches the running timer by owner and name, not by its
    // function.
    timers.DelTimer(Counter("rep", c));
    TickAfter(100);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(TimerManager2::PendingCount(), 0);
}

// At clock 2, "first" (due 1) runs before "victim" (due 2) and cancels it. The timer it adds is
// due at 2 + 5 + 1 = 8, so it waits for the tick at 12, where "self" also has its second run.
TEST_F(TimerTest, CallbacksMayAddAndCancelTimersWhileTheTickRuns) {
    int self = 0, victim = 0, added = 0;
    // Two timers due in the same tick: the earlier cancels the later and schedules a third.
    TimerManager2::AddTimer(1, 0, TimerHandler<>{this, "victim", [&] { ++victim; }});
    TimerManager2::AddTimer(
        0, 0, TimerHandler<>{this, "first", [&] {
                                 TimerManager2::DelTimer(TimerKey{this, "victim"});
                                 TimerManager2::AddTimer(5, 0, Counter("added", added));
                             }});
    // A repeating timer that cancels itself on its second run.
    TimerManager2::AddTimer(0, 10,
                            TimerHandler<>{this, "self", [&] {
                                               // Cancelling from inside its own run must stick: the
                                               // timer must not be queued again afterwards.
                                               if (++self == 2)
                                                   TimerManager2::DelTimer(TimerKey{this, "self"});
                                           }});
    TickAfter(2);
    EXPECT_EQ(victim, 0) << "cancelled in the tick it was due";
    EXPECT_EQ(self, 1);
    TickAfter(10);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(self, 2);
    TickAfter(100);
    EXPECT_EQ(self, 2);
    EXPECT_EQ(TimerManager2::PendingCount(), 0);
}

TEST_F(TimerTest, ATickSpendsAtMostItsBudgetOnDueTimers) {
    const std::uint64_t cost = 8;  // each callback takes 8 ms of the clock
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        TimerManager2::AddTimer(static_cast<std::uint32_t>(i), 0,
                                TimerHandler<>{this, "t" + std::to_string(i), [this, i, &order] {
                                                   order.push_back(i);
                                                   now += cost;
                                               }});
    }
    TickAfter(10);
    // Rounded up, because a callback that starts within the budget runs to its end. With a budget
    // of 10, for example, callbacks would start at 0 and 8, giving 2. The checks below need a
    // result of 2 or 3.
    const std::size_t perTick = (TimerManager2::MAX_TICK_TIME + cost - 1) / cost;
    EXPECT_EQ(order.size(), perTick);
    // No time is added here, yet the clock has moved, since the callbacks themselves advanced now.
    TickAfter(0);
    EXPECT_EQ(order.size(), 2 * perTick);
    TickAfter(0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the rest ran next, in due order";
}

// The sum is 1 for "n", asked for twice but run once, 10 for "arg", and 1 for "late", which joins
// the pass already running. An exception from a callback is logged and does not leave Tick.
TEST_F(TimerTest, NextFrameCallsRunOnceAndAThrowingCallbackIsLogged) {
    Engine::LogCapture log;
    int next = 0;
    TimerManager2::CallNextFrame(Counter("n", next));
    TimerManager2::CallNextFrame(Counter("n", next));
    TimerManager2::CallNextFrame(
        TimerHandler<int>{this, "arg",
                          [&](int v) {
                              next += v;
                              TimerManager2::CallNextFrame(Counter("late", next));
                          }},
        10);
    TimerManager2::CallNextFrame(
        TimerHandler<>{this, "boom", [] { throw std::runtime_error("broken"); }});
    TimerManager2::AddTimer(0, 0,
                            TimerHandler<>{this, "bad", [] { throw std::runtime_error("x"); }});
    TickAfter(1);
    EXPECT_EQ(next, 12) << "one run per callback, plus one added during the pass";
    EXPECT_TRUE(log.Contains("m_nextCall do action error:broken", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("do action error:x", Engine::LogLevel::Error));
    TickAfter(1);
    EXPECT_EQ(next, 12);
}

// The clock text lets hours pass 24, as 90000 s gives 25:00:00. The short form drops the hours, so
// 3725 s gives 2:05, and the coarse text keeps just the largest unit.
TEST(TimerTexts, FormatSecondsAsClockAndCoarseTexts) {
    struct Case {
        std::uint32_t s;
        const char* fmt;
        const char* fm;
        const char* str;
    };
    for (const Case& c :
         {Case{3725, "01:02:05", "2:05", "1小时"}, Case{36000, "10:00:00", "0:00", "10小时"},
          Case{65, "00:01:05", "1:05", "1分钟"}, Case{7200, "02:00:00", "0:00", "2小时"},
          Case{90000, "25:00:00", "0:00", "1天"}}) {
        EXPECT_EQ(TimerManager2::getTimeFmt(c.s), c.fmt) << c.s;
        EXPECT_EQ(TimerManager2::getTimeFm(c.s), c.fm) << c.s;
        EXPECT_EQ(TimerManager2::getTimeStr(c.s), c.str) << c.s;
    }
}

}  // namespace
