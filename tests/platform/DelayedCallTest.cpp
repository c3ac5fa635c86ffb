/*
 * Checks the timed callbacks that a Component schedules with Invoke and InvokeRepeating. The
 * fixture holds one component in a harness scene, and the callback from Note stores the frame
 * number in which it ran, so timing is compared in whole frames of 1/60 s. Requests are tracked by
 * name for cancelling and querying, but they stay separate calls. The scene runs those that are
 * due as it steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Harness.h"
#include "platform/Log.h"

using namespace Engine;

namespace {

class DelayedCalls : public ::testing::Test {
protected:
    Harness h;
    Scene& scene = h.GetScene();
    SceneObject* obj = scene.CreateObject("Obj");
    Component* c = obj->AddComponent<Component>();
    std::vector<std::uint64_t> frames;  // the frame of each call
    // The callback captures the fixture, so it reads the frame count when it runs, not when it is
    // scheduled.
    std::function<void()> Note() {
        return [this] { frames.push_back(scene.FrameCount()); };
    }
};

TEST_F(DelayedCalls, RunsInTheFirstFrameAtOrPastItsTime) {
    c->Invoke("SaveProgress", 1.0, Note());
    EXPECT_TRUE(c->IsInvoking("SaveProgress"));
    // 59 frames are just short of 1.0 s; the next one reaches it.
    h.Step(59);
    EXPECT_TRUE(frames.empty());
    h.Step();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{60}));
    EXPECT_FALSE(c->IsInvoking("SaveProgress"));
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCalls, RequestsForOneNameAreNotMerged) {
    c->Invoke("SaveProgress", 0.5, Note());
    h.Step(10);
    c->Invoke("SaveProgress", 0.5, Note());
    h.Advance(2.0);
    // 0.5 s is 30 frames. The second request came at frame 10 and so runs at frame 40, without
    // replacing or delaying the first.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{30, 40}));
}

TEST_F(DelayedCalls, CancelByNameLeavesOtherNames) {
    int a = 0, b = 0;
    c->Invoke("A", 0.1, [&] { ++a; });
    c->Invoke("A", 0.2, [&] { ++a; });
    c->Invoke("B", 0.1, [&] { ++b; });
    c->CancelInvoke("A");
    EXPECT_FALSE(c->IsInvoking("A"));
    EXPECT_TRUE(c->IsInvoking("B"));
    h.Advance(1.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);

    c->Invoke("A", 0.1, [&] { ++a; });
    c->Invoke("B", 0.1, [&] { ++b; });
    c->CancelInvoke();
    h.Advance(1.0);
    // The single count is b's from the first half; neither of the new calls ran.
    EXPECT_EQ(a + b, 1);
    EXPECT_EQ(scene.PendingInvokeCount(), 0u);
}

TEST_F(DelayedCalls, RepeatingUntilCancelledFromItsOwnCall) {
    int calls = 0;
    c->InvokeRepeating("Tick", 1.0, 1.0, [&] {
        // Cancelling from inside the running call must also prevent its next repeat, so ten
        // seconds still give only three calls.
        if (++calls == 3)
            c->CancelInvoke("Tick");
    });
    h.Advance(10.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(DelayedCalls, RepeatingKeepsItsRhythmWithoutDrift) {
    c->InvokeRepeating("Tick", 0.25, 0.25, Note());
    h.Advance(1.0);
    // 0.25 s is 15 frames. If each repeat were timed from the frame it happened to run in,
    // rounding could push later calls off these multiples.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{15, 30, 45, 60}));
}

TEST_F(DelayedCalls, ZeroDelayRunsInTheNextFrameNotTheCurrentOne) {
    struct Caller : Component {
        std::function<void()> onUpdate;
        void OnUpdate(float) override {
            // exchange empties the member before the call, so the request is made in one frame
            // only, not again on each update.
            if (onUpdate)
                std::exchange(onUpdate, nullptr)();
        }
    };
    auto* caller = obj->AddComponent<Caller>();
    caller->onUpdate = [&] { caller->Invoke("Now", 0.0, Note()); };
    // The update in frame 1 makes the request, so even a zero delay has to wait for frame 2.
    h.Step();
    EXPECT_TRUE(frames.empty());
    h.Step();
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{2}));
}

TEST_F(DelayedCalls, RunOnHiddenObjectsButNotAfterDestroy) {
    int calls = 0;
    c->Invoke("Grant", 0.5, [&] { ++calls; });
    obj->SetActive(false);
    h.Advance(1.0);
    EXPECT_EQ(calls, 1) << "a hidden object still receives its delayed calls";

    c->Invoke("Grant", 0.5, [&] { ++calls; });
    obj->Destroy();
    // Covers the 0.5 s delay, so a call that survived the destruction would show up in the count.
    h.Advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.PendingInvokeCount(), 0u);
}

TEST_F(DelayedCalls, RepeatingRejectsANonPositiveRate) {
    LogCapture log;
    c->InvokeRepeating("Tick", 0.0, 0.0, Note());
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(log.Contains("positive rate", LogLevel::Error));
}

TEST_F(DelayedCalls, SameDueTimeRunsInRequestOrder) {
    std::vector<int> order;
    auto* other = scene.CreateObject("Other")->AddComponent<Component>();
    c->Invoke("A", 0.5, [&] { order.push_back(1); });
    // Placed between two requests of the first component, so the order must hold across the scene
    // and not just within one component.
    other->Invoke("B", 0.5, [&] { order.push_back(2); });
    c->Invoke("C", 0.5, [&] { order.push_back(3); });
    h.Advance(0.5);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DelayedCalls, DeltaTimeIsClamped) {
    // One long stall must not become one huge time step, and a negative step counts as no time at
    // all.
    scene.Step(5.0f);
    EXPECT_FLOAT_EQ(scene.DeltaTime(), scene.MaxDeltaTime());
    scene.Step(-1.0f);
    EXPECT_FLOAT_EQ(scene.DeltaTime(), 0.0f);
}

}  // namespace
