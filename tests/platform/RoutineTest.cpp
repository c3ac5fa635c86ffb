/*
 * Drives coroutine routines through a stepped scene and checks when they resume, when they stop
 * and whether their frames are freed. Routines write frame numbers or words into the fixture's
 * vectors, while a Guard inside the coroutine counts live frames. A test starts a routine on a
 * component, steps or advances the harness, then compares the recorded sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Harness.h"
#include "platform/Log.h"

using namespace Engine;

namespace {

// Counts how many of its kind are alive, to see routine frames being freed.
struct Guard {
    static inline int alive = 0;
    Guard() { ++alive; }
    ~Guard() { --alive; }
};

class Routines : public ::testing::Test {
protected:
    // The counter is static and outlives a test, so it is cleared for each new fixture.
    Routines() { Guard::alive = 0; }

    Routine WaitThenNote(double seconds) {
        Guard g;
        co_await WaitSeconds(seconds);
        frames.push_back(scene.FrameCount());
    }

    // The loop has no exit, so the guard goes away when the suspended frame itself is destroyed
    // from outside.
    Routine Ticker() {
        Guard g;
        for (;;) {
            frames.push_back(scene.FrameCount());
            co_await NextFrame();
        }
    }

    Harness h;
    Scene& scene = h.GetScene();
    SceneObject* obj = scene.CreateObject("Obj");
    Component* c = obj->AddComponent<Component>();
    std::vector<std::uint64_t> frames;
    std::vector<std::string> order;
};

TEST_F(Routines, WaitSecondsResumesInTheRightFrame) {
    h.Step();  // frame 1
    c->StartRoutine(WaitThenNote(0.5));
    h.Advance(1.0);
    // The wait starts in frame 1 and half a second is 30 frames at 60 per second, hence 31.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{31}));
    EXPECT_EQ(Guard::alive, 0) << "a finished routine frees its frame";
    EXPECT_EQ(scene.LiveRoutineCount(), 0u);
}

TEST_F(Routines, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    c->StartRoutine(Ticker());
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0}));
    h.Step(3);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2, 3}));
}

TEST_F(Routines, EndOfFrameRunsAfterDelayedCallsAndBeforeDestroys) {
    struct Watcher : Component {
        std::vector<std::string>* order = nullptr;
        void OnDestroyed() override { order->push_back("destroyed"); }
    };
    auto* w = scene.CreateObject("W")->AddComponent<Watcher>();
    w->order = &order;
    // A lambda coroutine reaches its captures through the lambda object, not through its frame, so
    // the lambda stays a named local that outlives the routine. A temporary would leave the
    // resumed body with dangling captures.
    auto routine = [&]() -> Routine {
        co_await EndOfFrame();
        order.push_back("end of frame");
    };
    h.Step();
    c->Invoke("Call", 0.0, [&] {
        order.push_back("delayed call");
        c->StartRoutine(routine());
        // Destroy is requested before the end of the frame but carried out after it, which is why
        // "destroyed" is expected last.
        w->Owner()->Destroy();
    });
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"delayed call", "end of frame", "destroyed"}));
}

TEST_F(Routines, StopsWhenItsObjectIsHiddenAndCannotStartOnAHiddenObject) {
    c->StartRoutine(Ticker());
    h.Step(2);
    obj->SetActive(false);
    EXPECT_EQ(Guard::alive, 0);
    h.Step(2);
    obj->SetActive(true);
    h.Step();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2})) << "showing again does not resume";

    obj->SetActive(false);
    LogCapture log;
    EXPECT_FALSE(c->StartRoutine(Ticker()));
    EXPECT_TRUE(log.Contains("not started", LogLevel::Warning));
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, EndsWhenItsComponentIsDestroyed) {
    c->StartRoutine(WaitThenNote(1.0));
    c->StartRoutine(Ticker());
    EXPECT_EQ(Guard::alive, 2);
    c->Destroy();
    h.Step();
    EXPECT_EQ(Guard::alive, 0);
    h.Advance(2.0);
    // Ticker still records frame 1, since the destroy takes effect late in that step. The
    // two-second advance passes the one-second wait, which would have added an entry had it
    // survived.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(Routines, NestedRoutineRunsToItsEndThenTheParentCarriesOn) {
    auto child = [&]() -> Routine {
        Guard g;
        order.push_back("child start");
        co_await WaitSeconds(0.1);
        order.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        order.push_back("parent start");
        co_await child();
        order.push_back("parent after child at " + std::to_string(scene.FrameCount()));
        co_await child();
        order.push_back("parent end");
    };
    c->StartRoutine(parent());
    h.Advance(1.0);
    // The first child starts in the same call that starts the parent, and 0.1 s is 6 frames, so
    // the parent carries on in frame 6 with no extra frame for the handover.
    EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start", "child end",
                                               "parent after child at 6", "child start",
                                               "child end", "parent end"}));
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, StoppingTheParentFreesTheNestedChild) {
    auto parent = [&]() -> Routine { co_await WaitThenNote(1.0); };
    RoutineHandle handle = c->StartRoutine(parent());
    EXPECT_EQ(Guard::alive, 1);
    c->StopRoutine(handle);
    EXPECT_EQ(Guard::alive, 0);
    h.Advance(2.0);
    EXPECT_TRUE(frames.empty());
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        Guard g;
        order.push_back("before");
        // self names the outer starter routine, which is awaiting this one. The body is still
        // executing on its own frame, so the stop takes hold at the next co_await.
        c->StopRoutine(self);
        order.push_back("still running until the wait");
        co_await NextFrame();
        order.push_back("never");
    };
    // The handle is only known after the start returns, so stop it from the first resume.
    auto starter = [&]() -> Routine {
        co_await NextFrame();
        co_await routine();
    };
    self = c->StartRoutine(starter());
    h.Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "still running until the wait"}));
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, HidingItsOwnObjectFromInsideStopsIt) {
    auto routine = [&]() -> Routine {
        Guard g;
        co_await NextFrame();
        obj->SetActive(false);
        order.push_back("hid");
        co_await NextFrame();
        order.push_back("never");
    };
    c->StartRoutine(routine());
    h.Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"hid"}));
    EXPECT_EQ(Guard::alive, 0);
}

TEST_F(Routines, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    auto thrower = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    LogCapture log;
    c->StartRoutine(thrower());
    c->StartRoutine(Ticker());
    h.Step(2);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    // The thrower fails in frame 1, yet the ticker goes on to record frame 2.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2}));
}

}  // namespace
