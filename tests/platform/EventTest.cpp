/*
 * Checks the Event template: attaching handlers, raising with arguments, detaching by token or
 * owner, and changing the list while a raise is running. Handlers record their calls in local
 * variables, so the order and number of calls can be compared afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ClassState.h"
#include "platform/Event.h"

using namespace Engine;

namespace {

TEST(Events, RaiseCallsHandlersInAttachOrderWithTheArguments) {
    Event<int, const char*> e;
    std::vector<std::string> calls;
    e.Attach([&](int n, const char* s) { calls.push_back("a" + std::to_string(n) + s); });
    e.Attach([&](int n, const char* s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Events, NoListenerNoEffect) {
    Event<> e;
    EXPECT_FALSE(e.HasListeners());
    e.Raise();
    // An unknown token is ignored.
    e.Detach(12345);
}

TEST(Events, DetachByTokenAndByOwner) {
    Event<> e;
    int owner = 0;
    int a = 0, b = 0, c = 0;
    const EventToken ta = e.Attach([&] { ++a; });
    e.Attach([&] { ++b; }, &owner);
    e.Attach([&] { ++c; }, &owner);
    e.Detach(ta);
    e.Raise();
    e.DetachOwner(&owner);
    e.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(e.HasListeners());
}

TEST(Events, AttachAndDetachDuringARaise) {
    Event<> e;
    std::vector<std::string> calls;
    EventToken second = 0;
    // first is captured by reference inside its own initializer. That works because the handler
    // reads it only during Raise, after Attach has returned the token; the same holds for second.
    EventToken first = e.Attach([&] {
        calls.push_back("first");
        e.Detach(first);   // itself
        e.Detach(second);  // a later one: not called in this raise either
        // Runs after the handler has detached itself, so its captures must stay alive until it
        // returns. The new handler waits for the next raise.
        e.Attach([&] { calls.push_back("added"); });
    });
    second = e.Attach([&] { calls.push_back("second"); });
    e.Attach([&] { calls.push_back("third"); });

    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST(Events, NestedRaiseIsSafe) {
    Event<int> e;
    std::vector<int> seen;
    e.Attach([&](int depth) {
        seen.push_back(depth);
        if (depth < 2)
            e.Raise(depth + 1);
    });
    e.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Events, ResetAllDropsEveryHandler) {
    // Static, so the event outlives the test. Dropping the handler also leaves no reference to the
    // local counter behind.
    static Event<> classLevel;
    int calls = 0;
    classLevel.Attach([&] { ++calls; });
    ClassState::ResetAll();
    classLevel.Raise();
    EXPECT_EQ(calls, 0);
}

}  // namespace
