/*
 * Runs Animator components inside a Harness scene and checks the state name and the object's scale
 * after simulated time has passed. MakeWindow supplies the states shared by the first two tests.
 * Those tests play or trigger a state, advance the harness clock and read back the scale, which
 * the clip callbacks write directly and which therefore shows how far a clip has run.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Harness.h"
#include "platform/Log.h"

using namespace Engine;

namespace {

// A 0.3 s close that shrinks the object, then an idle pose.
Animator* MakeWindow(Harness& h) {
    SceneObject* window = h.GetScene().CreateObject("Window");
    auto* a = window->AddComponent<Animator>();
    a->AddState("Open", AnimatorClip::Once(0.0f, [](SceneObject& o, float) {
                    o.GetTransform().SetLocalScale({1, 1, 1});
                }));
    a->AddState("Close", AnimatorClip::Once(
                             0.3f,
                             [](SceneObject& o, float t) {
                                 // t is the fraction of the clip that has run, not seconds: 0.15 s
                                 // into the 0.3 s clip gives t = 0.5 and scale 0.5, and t = 1
                                 // gives 0.
                                 o.GetTransform().SetLocalScale({1 - t, 1 - t, 1});
                             },
                             "Closed"));
    // No clip here, so entering this state leaves the scale where Close ended, at 0.
    a->AddState("Closed");
    a->AddTransition("Hide", "Close");
    return a;
}

}  // namespace

TEST(Animator, ClipRunsOverItsDurationInGameTimeThenMovesOn) {
    Harness h;
    Animator* a = MakeWindow(h);
    Transform& t = a->GetTransform();
    a->Play("Close");
    EXPECT_EQ(t.LocalScale().x, 1.0f);  // posed at time 0 at once
    h.Advance(0.15);
    // One 1/60 s frame moves t by about 0.056, so the tolerance allows for a single frame either
    // way.
    EXPECT_NEAR(t.LocalScale().x, 0.5f, 0.06f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->CurrentState(), "Close");
    h.Advance(0.2);
    EXPECT_EQ(t.LocalScale().x, 0.0f);  // the end pose exactly
    EXPECT_EQ(a->CurrentState(), "Closed");
}

TEST(Animator, TriggersAreRememberedAndPlayTheirState) {
    Harness h;
    Animator* a = MakeWindow(h);
    a->SetTrigger("Press");  // no transition: only remembered
    EXPECT_EQ(a->LastTrigger(), "Press");
    EXPECT_EQ(a->CurrentState(), "");
    a->SetTrigger("Hide");
    EXPECT_EQ(a->CurrentState(), "Close");
    EXPECT_EQ(a->Triggers(), (std::vector<std::string>{"Press", "Hide"}));

    // Off and on again restarts from the default state; off, nothing advances.
    a->SetDefaultState("Open");
    a->SetEnabled(false);
    // Longer than the whole 0.3 s clip, so an animator that still advanced would have reached
    // Closed.
    h.Advance(0.5);
    EXPECT_EQ(a->CurrentState(), "Close");
    a->SetEnabled(true);
    EXPECT_EQ(a->CurrentState(), "Open");
    EXPECT_EQ(a->GetTransform().LocalScale().x, 1.0f);

    LogCapture log;
    a->Play("Missing");
    EXPECT_TRUE(log.Contains("Missing", LogLevel::Warning));
    EXPECT_EQ(a->CurrentState(), "Open");
}

TEST(Animator, LoopingClipWraps) {
    Harness h;
    auto* a = h.GetScene().CreateObject("Shine")->AddComponent<Animator>();
    float last = -1;
    a->AddState("Shine", AnimatorClip::Looping(0.5f, [&](SceneObject&, float t) { last = t; }));
    a->Play("Shine");
    h.Advance(0.6);
    EXPECT_TRUE(a->IsPlaying());
    // 0.6 s is one full 0.5 s pass plus 0.1 s, so t should be near 0.2.
    EXPECT_GT(last, 0.1f);
    EXPECT_LT(last, 0.3f);
}
