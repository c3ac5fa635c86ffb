#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/sdl/SdlApp.h"
#include "tween/TSTweenExtentions.h"
#include "tween/TSTweenManager.h"
#include "tween/TSTweenUtility.h"

using namespace Tessera;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using TweenTest::TweenFixture;

namespace {

using TweenTimingTest = TweenFixture;

TEST_F(TweenTimingTest, DelayedStartKeepsOldValueUntilFirstPlayingFrame) {
    auto* obj = Make();
    auto& t = obj->GetTransform();
    // The tween starts from zero while the object has scale one, so a write during the creation
    // frame or the delay would be seen at once.
    TSTweenManager::LocalScale(t, {0, 0, 0}, {1, 1, 1}, 1.0f)->SetDelay(0.5f);
    // Frame 1 is the creation frame; the delay runs from its end (0.25 s) to 0.75 s.
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_EQ(t.LocalScale(), Vector3::One()) << "frame " << frame;
    }
    Step();  // first playing frame: elapsed 0.25, default ease is cubic
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.25f * 0.25f * 0.25f);
    Step();
    EXPECT_FLOAT_EQ(t.LocalScale().y, 0.125f);
}

// Even a tween without duration waits for the frame after its creation. That gives the caller time
// to attach OnComplete to the returned tween before it can finish.
TEST_F(TweenTimingTest, ZeroDurationWritesEndValueInFirstPlayingFrameAndRemovesItself) {
    auto* obj = Make();
    int completed = 0;
    TSTweenExtentions::LocalPositionX(obj->GetTransform(), 7.0f, 0.0f)->OnComplete([&] {
        ++completed;
    });
    Step();
    EXPECT_EQ(obj->GetTransform().LocalPosition().x, 0.0f) << "nothing written at creation";
    EXPECT_EQ(Count<TSFloatTweener>(obj), 1u);
    Step();
    EXPECT_EQ(obj->GetTransform().LocalPosition().x, 7.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Count<TSFloatTweener>(obj), 0u) << "removed at the end of its last frame";
    // Further frames would call the callback again if the finished tween were still being updated.
    Step(0.25f, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTimingTest, EaseFormulas) {
    // The curve reaches 2 at half time, which neither cubic ease nor the linear one does, so
    // reading 2 proves that the curve is in use.
    const AnimationCurve overshoot = AnimationCurve::Straight({{0, 0}, {0.5f, 2}, {1, 1}});
    struct Case {
        const char* name;
        std::function<void(TSFloatTweener*)> setup;
        float atHalf;
    };
    // Ease-in gives 0.5 cubed = 0.125, and ease-out mirrors it as 1 - 0.125 = 0.875. Between
    // SetAnimation and SetEase the later call wins.
    const std::vector<Case> cases = {
        {"default is ease-in", [](TSFloatTweener*) {}, 0.125f},
        {"linear", [](TSFloatTweener* tw) { tw->SetEase(Ease::Linear); }, 0.5f},
        {"ease-out", [](TSFloatTweener* tw) { tw->SetEase(Ease::EaseOut); }, 0.875f},
        {"custom curve", [&](TSFloatTweener* tw) { tw->SetAnimation(overshoot); }, 2.0f},
        {"ease after curve ignores the curve",
         [&](TSFloatTweener* tw) { tw->SetAnimation(overshoot)->SetEase(Ease::EaseOut); }, 0.875f},
    };
    for (const Case& c : cases) {
        auto* obj = Make(c.name);
        c.setup(TSTweenExtentions::LocalPositionY(obj->GetTransform(), 1.0f, 1.0f));
        Step(0.25f, 3);  // creation frame, then half of 1 s
        EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().y, c.atHalf) << c.name;
        obj->Destroy();
        // A frame of no length lets the destroyed object go at the frame's end without adding time
        // to anything.
        Step(0.0f);
    }
    EXPECT_FLOAT_EQ(TSTweenUtility::EaseIn(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(TSTweenUtility::EaseOut(0.5f), 0.875f);
}

// One row of the loop table. The number of values also sets how many frames the test runs, so a
// row has to cover all its passes or the completion check fails.
struct LoopCase {
    const char* name;
    // Picks the Vector3 tween instead of the float tween. They count PingPong differently: the
    // float tween counts single legs, the Vector3 tween counts trips there and back.
    bool vector3;
    int count;
    LoopType type;
    std::vector<float> valuesPerHalfPass;  // x after each half-pass frame
    // The numbers handed to OnLoopComplete, in order. The end of the last pass is not among them;
    // it is reported through OnComplete alone.
    std::vector<int> loopCallbacks;
};

class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, PassesValuesAndCallbacks) {
    const LoopCase& c = GetParam();
    auto* obj = Make();
    auto& t = obj->GetTransform();
    std::vector<int> loops;
    int completed = 0;
    auto onLoop = [&](int n) { loops.push_back(n); };
    auto onDone = [&] { ++completed; };
    // Both branches move x from 0 to 10 in 0.5 s, which is two frames for each leg, so the same
    // kind of row describes either tween.
    if (c.vector3) {
        TSTweenManager::LocalPosition(t, {0, 0, 0}, {10, 0, 0}, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoop(c.count, c.type)
            ->OnLoopComplete(onLoop)
            ->OnComplete(onDone);
    } else {
        TSTweenManager::LocalPositionX(t, 0, 10, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoop(c.count, c.type)
            ->OnLoopComplete(onLoop)
            ->OnComplete(onDone);
    }
    Step();  // creation frame
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.valuesPerHalfPass.size(); ++i) {
        Step();
        seen.push_back(t.LocalPosition().x);
        // Completion has to come in the very frame that writes the last value, neither earlier nor
        // later.
        const bool last = i + 1 == c.valuesPerHalfPass.size();
        EXPECT_EQ(completed, last ? 1 : 0) << c.name << " after half-pass " << i + 1;
    }
    EXPECT_EQ(seen, c.valuesPerHalfPass) << c.name;
    EXPECT_EQ(loops, c.loopCallbacks) << c.name;
    Step(0.25f, 4);
    EXPECT_EQ(t.LocalPosition().x, c.valuesPerHalfPass.back()) << c.name << ": nothing after";
    EXPECT_EQ(completed, 1);
    // An empty list shows that the tween has removed itself.
    EXPECT_TRUE(obj->Components().empty());
}

// With PingPong and a count of 3 the float tween runs 0 to 10, back to 0 and to 10 again, and
// reports one loop after the first return. With a count of 2 the Vector3 tween runs four legs and
// ends at 0. Counts of 1 and 0 both play a single pass and report no loop.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(
        LoopCase{"float Loop 3", false, 3, LoopType::Loop, {5, 10, 5, 10, 5, 10}, {1, 2}},
        LoopCase{"float PingPong 3", false, 3, LoopType::PingPong, {5, 10, 5, 0, 5, 10}, {1}},
        LoopCase{
            "vector3 PingPong 2", true, 2, LoopType::PingPong, {5, 10, 5, 0, 5, 10, 5, 0}, {1}},
        LoopCase{"vector3 Loop 2", true, 2, LoopType::Loop, {5, 10, 5, 10}, {1}},
        LoopCase{"count 1", false, 1, LoopType::PingPong, {5, 10}, {}},
        LoopCase{"count 0", true, 0, LoopType::Loop, {5, 10}, {}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces
        // are replaced.
        for (char& ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(TweenTimingTest, EndlessLoopNeverCompletes) {
    auto* obj = Make();
    int completed = 0;
    std::vector<int> loops;
    TSTweenExtentions::LocalScaleY(obj->GetTransform(), 2.0f, 0.25f)
        ->SetLoop(-1, LoopType::PingPong)
        ->OnLoopComplete([&](int n) { loops.push_back(n); })
        ->OnComplete([&] { ++completed; });
    // The duration equals one frame, so each playing frame is a whole leg. Forty legs make twenty
    // trips there and back, and OnLoopComplete comes once for each trip. The scale goes from 1 to
    // 2 and back, so it stands at 1 after the last one.
    Step(0.25f, 41);  // creation frame, then 40 passes
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(loops.size(), 20u);
    EXPECT_EQ(loops.back(), 20);
    EXPECT_EQ(Count<TSFloatTweener>(obj), 1u);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().y, 1.0f) << "even pass ends at the start";
}

// The late 0.125 s must not count towards the second pass. If it did, the next 0.125 s would
// complete that pass and x would read 10 instead of 5.
TEST_F(TweenTimingTest, OvershootIsDroppedBetweenPasses) {
    auto* obj = Make();
    TSTweenExtentions::LocalPositionX(obj->GetTransform(), 10.0f, 0.25f)
        ->SetEase(Ease::Linear)
        ->SetLoop(2, LoopType::Loop);
    Step();
    Step(0.375f);  // pass 1 ends 0.125 s late
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 10.0f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalPosition().x, 5.0f) << "pass 2 started at 0";
}

// The harness's own frame length is used here instead of 0.25 s. Sixty short frame times added up
// as floats can land slightly below one second, yet the tween has to end in its sixtieth playing
// frame and not one later.
TEST_F(TweenTimingTest, SixtyFramesEndAOneSecondTween) {
    auto* obj = Make();
    int completed = 0;
    TSTweenExtentions::LocalPositionX(obj->GetTransform(), 1.0f, 1.0f)->OnComplete([&] {
        ++completed;
    });
    h.Step(60);  // creation frame + 59 playing frames
    EXPECT_EQ(completed, 0);
    h.Step(1);
    EXPECT_EQ(completed, 1);
}

// A tween keeps one OnComplete callback, so the second call replaces the first. The callback then
// starts a tween on the property that has just finished, and the old tween's removal must leave
// the new one alone.
TEST_F(TweenTimingTest, OnCompleteReplacesAndCallbacksMayChainTweens) {
    auto* obj = Make();
    auto& t = obj->GetTransform();
    int first = 0;
    int second = 0;
    TSTweenExtentions::LocalScaleX(t, 2.0f, 0.25f)->OnComplete([&] { ++first; })->OnComplete([&] {
        ++second;
        TSTweenExtentions::LocalScaleX(t, 1.0f, 0.5f)->SetEase(Ease::Linear);
    });
    Step(0.25f, 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 2.0f);
    Step();  // the chained tween waits for the end of the frame it was made in
    // The chained tween takes its start from the current scale. Half-way from 2 to 1 is 1.5, which
    // holds only if the end value was written before the callback ran.
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.5f);
    Step();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
}

TEST_F(TweenTimingTest, CustomCurveOvershootsScaleButNotColour) {
    const auto curve = AnimationCurve::Straight({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    auto* obj = Make();
    auto* image = obj->AddComponent<Engine::Image>();
    image->SetColor(Color::Black());
    TSTweenManager::LocalScale(obj->GetTransform(), {0, 0, 0}, {2, 2, 2}, 1.0f)
        ->SetAnimation(curve);
    TSTweenExtentions::SetColor(*image, Color::White(), 1.0f)->SetAnimation(curve);
    Step(0.25f, 3);  // creation frame, then half of 1 s
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 2.4f);
    EXPECT_EQ(image->GetColor(), Color::White());
    Step(0.25f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 2.2f);
}

// An opacity tween writes the whole colour, built from the one it captured at the start plus the
// new alpha. A colour set while it runs is therefore lost: the green set here turns back to red in
// the next frame. One playing frame takes the alpha from 1 to 0.75.
TEST_F(TweenTimingTest, OpacityTweensKeepCapturedColour) {
    auto* obj = Make();
    auto* image = obj->AddComponent<Engine::Image>();
    auto* text = obj->AddComponent<Engine::Text>();
    auto* sprite = obj->AddComponent<Engine::SpriteRenderer>();
    const Color red{1, 0, 0, 1};
    image->SetColor(red);
    text->SetColor(red);
    sprite->SetColor(red);
    TSTweenExtentions::SetAlpha(*image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    TSTweenExtentions::SetAlpha(*text, 0.0f, 1.0f)->SetEase(Ease::Linear);
    TSTweenExtentions::SetAlpha(*sprite, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Step();
    const Color green{0, 1, 0, 1};
    image->SetColor(green);
    text->SetColor(green);
    sprite->SetColor(green);
    Step();
    const Color expected{1, 0, 0, 0.75f};
    EXPECT_EQ(image->GetColor(), expected);
    EXPECT_EQ(text->GetColor(), expected);
    EXPECT_EQ(sprite->GetColor(), expected);
}

// Pause and Resume accept one component but act on all the tweens of its object. Pausing through
// the transform also stops the rectangle's and the image's tweens, and resuming through the image
// starts all three again.
TEST_F(TweenTimingTest, PauseAndResumeEveryTweenOnTheObject) {
    auto* obj = MakeUI();
    auto& t = obj->GetTransform();
    auto* image = obj->AddComponent<Engine::Image>();
    TSTweenExtentions::LocalScaleX(t, 2.0f, 1.0f)->SetEase(Ease::Linear);
    TSTweenExtentions::AnchorY(*obj->Rect(), 100.0f, 1.0f)->SetEase(Ease::Linear);
    TSTweenExtentions::FillAmount(*image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Step();
    TSTweenExtentions::Pause(t);  // paused before it even played
    Step(0.25f, 3);
    EXPECT_EQ(t.LocalScale().x, 1.0f);
    EXPECT_EQ(obj->Rect()->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    TSTweenExtentions::Resume(*image);
    // The three paused frames do not count, so this is the first quarter of each tween: scale 1 to
    // 2 gives 1.25, the anchor 0 to 100 gives 25 and the fill 1 to 0 gives 0.75.
    Step();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(obj->Rect()->AnchoredPosition().y, 25.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    TSTweenExtentions::Pause(*image);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.25f);
    TSTweenExtentions::Resume(t);
    Step();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.5f) << "continues from the frozen elapsed time";
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
}

// A tween made on a hidden object does not start later when the object is shown, and its
// OnComplete is not called, so nothing may wait for that callback. A tween that was already
// running when its object was hidden behaves differently and goes on afterwards.
TEST_F(TweenTimingTest, HiddenObjectsNeverStart) {
    auto* obj = Make();
    auto* group = obj->AddComponent<Engine::UIGroup>();
    auto* image = obj->AddComponent<Engine::Image>();
    obj->SetActive(false);
    int calls = 0;
    TSTweenExtentions::SetAlpha(*group, 0.0f, 0.25f)->OnComplete([&] { ++calls; });
    TSTweenExtentions::FillAmount(*image, 0.0f, 0.25f)->OnComplete([&] { ++calls; });
    TSTweenExtentions::SetAlpha(*image, 0.0f, 0.25f)->OnComplete([&] { ++calls; });
    Step(0.25f, 2);
    obj->SetActive(true);
    Step(0.25f, 4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->GetColor(), Color::White());
    // Counting by the base type finds the three tweens whatever their own types are.
    EXPECT_EQ(Count<TSTween>(obj), 3u) << "they stay attached, not playing";
}

TEST_F(TweenTimingTest, HidingFreezesAndDestroyingEndsWithoutCallbacks) {
    auto* hidden = Make("Hidden");
    auto* doomed = Make("Doomed");
    int calls = 0;
    TSTweenExtentions::LocalPositionX(hidden->GetTransform(), 4.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->OnComplete([&] { ++calls; });
    TSTweenExtentions::LocalPositionX(doomed->GetTransform(), 4.0f, 0.5f)->OnComplete([&] {
        ++calls;
    });
    // One creation frame and one playing frame, so both tweens stand at 0.25 s. The doomed tween
    // lasts 0.5 s and would finish in the very next frame, which makes the missing callback below
    // meaningful.
    Step(0.25f, 2);
    hidden->SetActive(false);
    doomed->Destroy();  // pending until the end of this frame: no last write, no callback
    Step();
    Step(0.25f, 4);
    EXPECT_EQ(calls, 0);
    // One quarter of the way to 4 is 1. The five frames spent hidden add nothing, so the first
    // frame after showing the object again brings the tween to 0.5 s and x to 2.
    EXPECT_FLOAT_EQ(hidden->GetTransform().LocalPosition().x, 1.0f);
    hidden->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(hidden->GetTransform().LocalPosition().x, 2.0f) << "resumes where it froze";
}

// Hiding an object freezes its tweens, so the removal of a finished tween must not depend on
// another update after its callback.
TEST_F(TweenTimingTest, CompletionRemovesTweenEvenWhenCallbackHidesObject) {
    auto* obj = Make();
    TSTweenExtentions::LocalScaleZ(obj->GetTransform(), 0.0f, 0.25f)->OnComplete([&] {
        obj->SetActive(false);
    });
    Step(0.25f, 2);
    EXPECT_EQ(Count<TSTween>(obj), 0u);
}

// Each row starts a tween through the extension call from a known state and reads the
// property at the half-way point (linear ease) and at the end.
struct PropertyCase {
    const char* name;
    // Returns the base type so that float, vector and colour tweens fit in one table.
    std::function<TSTween*(Engine::SceneObject&)> start;
    // Several rows fold two axes into one number, so a change to the axis that should stay put
    // shows up as well.
    std::function<float(Engine::SceneObject&)> read;
    float half;
    float end;
};

TEST_F(TweenTimingTest, ExtensionsStartFromCurrentValueAndWriteOneProperty) {
    using X = TSTweenExtentions;
    auto rect = [](Engine::SceneObject& o) -> Engine::UIRect& { return *o.Rect(); };
    auto tr = [](Engine::SceneObject& o) -> Engine::Transform& { return o.GetTransform(); };
    // The rectangle starts at (30, 40). AnchorX towards 50 is at 40 half-way, and the unchanged y
    // adds 40. For LocalScaleX the x scale counts ten times: half-way from 1 to 3 gives 2 * 10 + 1
    // = 21, and the end gives 31.
    const std::vector<PropertyCase> cases = {
        {"AnchorX keeps y", [&](auto& o) { return X::AnchorX(rect(o), 50, 1); },
         [&](auto& o) { return rect(o).AnchoredPosition().x + rect(o).AnchoredPosition().y; },
         40 + 40, 50 + 40},
        {"AnchorZ", [&](auto& o) { return X::AnchorZ(rect(o), 8, 1); },
         [&](auto& o) { return rect(o).AnchoredPosition3D().z; }, 4, 8},
        {"AnchoredPosition",
         [&](auto& o) {
             return X::AnchoredPosition(rect(o), Vector2{0, 0}, 1);
         },
         [&](auto& o) { return rect(o).AnchoredPosition().y; }, 20, 0},
        {"PositionY under a moved parent", [&](auto& o) { return X::PositionY(tr(o), 0, 1); },
         [&](auto& o) { return tr(o).Position().y; }, 70, 0},
        {"LocalRotationToZ turns back through the numbers",
         [&](auto& o) {
             // From 350 to 0 the tween passes 175, because it runs through the plain numbers and
             // does not take the short turn of 10 degrees.
             tr(o).SetLocalEulerAngles({0, 0, 350});
             return X::LocalRotationToZ(tr(o), 0, 1);
         },
         [&](auto& o) { return tr(o).LocalEulerAngles().z; }, 175, 0},
        {"LocalRotationToX keeps z",
         [&](auto& o) {
             // The z angle is set before the tween starts, so the tween has to carry 30 along
             // while x goes to 90.
             tr(o).SetLocalEulerAngles({0, 0, 30});
             return X::LocalRotationToX(tr(o), 90, 1);
         },
         [&](auto& o) { return tr(o).LocalEulerAngles().x + tr(o).LocalEulerAngles().z; }, 45 + 30,
         90 + 30},
        {"LocalScaleX on a rectangle", [&](auto& o) { return X::LocalScaleX(rect(o), 3, 1); },
         [&](auto& o) { return tr(o).LocalScale().x * 10 + tr(o).LocalScale().y; }, 21, 31},
        {"LocalRotationTo",
         [&](auto& o) {
             return X::LocalRotationTo(tr(o), {0, 0, 90}, 1);
         },
         [&](auto& o) { return tr(o).LocalEulerAngles().z; }, 45, 90},
        {"SetColor on a sprite",
         [&](auto& o) {
             return X::SetColor(*o.template GetComponent<Engine::SpriteRenderer>(),
                                Color{0, 0, 0, 0}, 1);
         },
         [&](auto& o) { return o.template GetComponent<Engine::SpriteRenderer>()->GetColor().g; },
         0.5f, 0},
        {"SetColor on a text",
         [&](auto& o) {
             return X::SetColor(*o.template GetComponent<Engine::Text>(), Color{0, 0, 0, 0}, 1);
         },
         [&](auto& o) { return o.template GetComponent<Engine::Text>()->GetColor().a; }, 0.5f, 0},
    };
    auto* parent = Make("Parent");
    // With the child at a local y of 40 its world y is 140, so half-way to 0 is 70. A tween that
    // wrote the local y instead would leave the child at 100 + 20 = 120.
    parent->GetTransform().SetLocalPosition({0, 100, 0});
    for (const PropertyCase& c : cases) {
        auto* o = S().CreateObject(c.name, parent);
        o->AddComponent<Engine::UIRect>()->SetAnchoredPosition({30, 40});
        o->AddComponent<Engine::SpriteRenderer>();
        o->AddComponent<Engine::Text>();
        if (std::string(c.name).starts_with("PositionY"))
            o->GetTransform().SetLocalPosition({0, 40, 0});
        TSTween* tween = c.start(*o);
        // The ease is set through the base type's field after the tween was made. That is early
        // enough, because the tween does not play before the next frame.
        tween->easeType = Ease::Linear;
        Step(0.25f, 3);  // creation frame, then half of 1 s
        EXPECT_NEAR(c.read(*o), c.half, 1e-4) << c.name;
        Step(0.25f, 2);
        EXPECT_NEAR(c.read(*o), c.end, 1e-4) << c.name;
        o->Destroy();
        Step(0.0f);
    }
}

// Each one-axis tween writes its own axis of its own property and keeps the property's other
// axes; the position ones are world positions (the object sits under a moved parent).
TEST_F(TweenTimingTest, EachOneAxisTweenWritesItsAxisOfItsProperty) {
    using X = TSTweenExtentions;
    using Read = std::function<Vector3(Engine::SceneObject&)>;
    const Read anchored = [](auto& o) { return o.Rect()->AnchoredPosition3D(); };
    const Read world = [](auto& o) { return o.GetTransform().Position(); };
    const Read local = [](auto& o) { return o.GetTransform().LocalPosition(); };
    const Read euler = [](auto& o) { return o.GetTransform().LocalEulerAngles(); };
    const Read scale = [](auto& o) { return o.GetTransform().LocalScale(); };
    struct Case {
        const char* name;
        std::function<void(Engine::SceneObject&)> start;
        Read read;
        int axis;
    };
    auto rect = [](Engine::SceneObject& o) -> Engine::UIRect& { return *o.Rect(); };
    auto tr = [](Engine::SceneObject& o) -> Engine::Transform& { return o.GetTransform(); };
    const Case cases[] = {
        {"AnchorX", [&](auto& o) { X::AnchorX(rect(o), 100, 0); }, anchored, 0},
        {"AnchorY", [&](auto& o) { X::AnchorY(rect(o), 100, 0); }, anchored, 1},
        {"AnchorZ", [&](auto& o) { X::AnchorZ(rect(o), 100, 0); }, anchored, 2},
        {"PositionX", [&](auto& o) { X::PositionX(tr(o), 100, 0); }, world, 0},
        {"PositionY", [&](auto& o) { X::PositionY(tr(o), 100, 0); }, world, 1},
        {"PositionZ", [&](auto& o) { X::PositionZ(tr(o), 100, 0); }, world, 2},
        {"LocalPositionX", [&](auto& o) { X::LocalPositionX(tr(o), 100, 0); }, local, 0},
        {"LocalPositionY", [&](auto& o) { X::LocalPositionY(tr(o), 100, 0); }, local, 1},
        {"LocalPositionZ", [&](auto& o) { X::LocalPositionZ(tr(o), 100, 0); }, local, 2},
        {"LocalRotationToX", [&](auto& o) { X::LocalRotationToX(tr(o), 100, 0); }, euler, 0},
        {"LocalRotationToY", [&](auto& o) { X::LocalRotationToY(tr(o), 100, 0); }, euler, 1},
        {"LocalRotationToZ", [&](auto& o) { X::LocalRotationToZ(tr(o), 100, 0); }, euler, 2},
        {"LocalScaleX", [&](auto& o) { X::LocalScaleX(tr(o), 100, 0); }, scale, 0},
        {"LocalScaleY", [&](auto& o) { X::LocalScaleY(tr(o), 100, 0); }, scale, 1},
        {"LocalScaleZ", [&](auto& o) { X::LocalScaleZ(tr(o), 100, 0); }, scale, 2},
    };
    auto* parent = Make("Parent");
    parent->GetTransform().SetLocalPosition({5, 6, 7});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = S().CreateObject(c.name, parent);
        o->AddComponent<Engine::UIRect>()->SetAnchoredPosition3D({1, 2, 3});
        o->GetTransform().SetLocalEulerAngles({10, 20, 30});
        o->GetTransform().SetLocalScale({4, 5, 6});
        const Vector3 before = c.read(*o);
        c.start(*o);
        Step(0.0f, 2);
        const Vector3 after = c.read(*o);
        const float b[] = {before.x, before.y, before.z};
        const float a[] = {after.x, after.y, after.z};
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(a[axis], axis == c.axis ? 100.0f : b[axis], 1e-4) << "axis " << axis;
        o->Destroy();
        Step(0.0f);
    }
}

// The tweens last 0.5, 1 and 0.25 s, and the creation frame plus four playing frames covers the
// longest. Two of them share the scale vector, so each may write only its own axis: the x that has
// finished stays at 2 while y is still growing, and z keeps its 1.
TEST_F(TweenTimingTest, OneAxisTweensOnOneObjectRunSideBySide) {
    auto* obj = Make();
    auto& t = obj->GetTransform();
    TSTweenExtentions::LocalScaleX(t, 2.0f, 0.5f);
    TSTweenExtentions::LocalScaleY(t, 3.0f, 1.0f);
    TSTweenExtentions::LocalPositionZ(t, -5.0f, 0.25f);
    Step(0.25f, 5);
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 3, 1}));
    EXPECT_EQ(t.LocalPosition().z, -5.0f);
}

}  // namespace

// A still window sleeps until the scene's next due time: nothing due at all once the tweens
// are done, and a delayed tween's start is what wakes it.
TEST_F(TweenTimingTest, StillSceneHasNothingDueAndADelayedTweenWakesItOnTime) {
    auto* obj = Make();
    Step();
    EXPECT_EQ(S().NextDue(), Engine::Component::kNeverDue);
    EXPECT_EQ(S().PassTime(5.0), 5.0) << "with nothing due, all the time asleep passes";

    TSTweenManager::LocalScale(obj->GetTransform(), {0, 0, 0}, {1, 1, 1}, 0.5f)->SetDelay(0.2f);
    EXPECT_LE(S().NextDue(), S().Time()) << "the tween starts in the next frame";
    Step(0.0f);
    const double wake = S().NextDue() - S().Time();
    EXPECT_NEAR(wake, 0.2, 1e-6);
    EXPECT_EQ(Engine::SdlApp::WaitMilliseconds(wake), 200);
    EXPECT_EQ(Engine::SdlApp::WaitMilliseconds(60.0),
              static_cast<int>(Engine::SdlApp::kLongestSleepSeconds * 1000));

    // Asleep longer than that, the scene's time stops at the due time and the tween plays.
    EXPECT_NEAR(S().PassTime(3.0), 0.2, 1e-6);
    Step(0.0f);
    EXPECT_LE(S().NextDue(), S().Time()) << "playing";
    Step(0.25f, 2);
    EXPECT_EQ(obj->GetTransform().LocalScale(), Vector3::One());
    Step(0.0f);
    EXPECT_EQ(S().NextDue(), Engine::Component::kNeverDue);
}
