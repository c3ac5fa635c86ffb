/*
 * Steps tweens through a scene and checks the values they write to transforms, rectangles, groups,
 * images and text. A tween comes from a factory call, which may hand back one already on the
 * object, or from AddComponent with its fields set by hand; Play starts it and Step moves it on.
 * One default 0.25 s frame is exactly half of a 0.5 s tween, so exact values can be expected.
 * Finished factory tweens remove themselves, so the component count shows whether one has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "tween/UIAnimation.h"

using Engine::Color;
using Plumcot::UIAnimation;
using TweenTest::TweenFixture;

namespace {

using UIAnimationTest = TweenFixture;

// The call gives just the end angle, so Play starts from the angle the object has. The first run
// is at 22.5 after half its time; the second covers the remaining 22.5 in a fresh 0.5 s, so its
// first step adds 11.25.
TEST_F(UIAnimationTest, RunningAnimationIsReusedAndRestartedByPlay) {
    auto* obj = MakeUI();
    auto& rect = *obj->Rect();
    UIAnimation* first = UIAnimation::RotationZ(rect, 45, 0.5f);
    first->Play();
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 22.5f);
    UIAnimation* second = UIAnimation::RotationZ(rect, 45, 0.5f);
    EXPECT_EQ(second, first);
    second->Play();  // restarts from the current angle
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 22.5f + 11.25f);
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 45.0f);
    EXPECT_EQ(Count<UIAnimation>(obj), 0u) << "finished factory animations remove themselves";
}

TEST_F(UIAnimationTest, FinishedAnimationIsNotReused) {
    auto* obj = MakeUI();
    auto& rect = *obj->Rect();
    int finished = 0;
    UIAnimation* a = UIAnimation::PositionX(rect, 0, 100, 0.0f);
    a->OnAnimationFinished.push_back([&](Engine::SceneObject& e) {
        EXPECT_EQ(&e, obj);
        EXPECT_TRUE(a->isDestroyed);
        EXPECT_NE(UIAnimation::GetUIAnimation(e, UIAnimation::Type::PositionX), a);
        ++finished;
    });
    a->Play();
    // A Ref tests false once its component is gone, so removal can be checked without touching the
    // raw pointer, which dangles by then.
    const Engine::Ref<UIAnimation> ref = a;
    Step();
    EXPECT_EQ(rect.AnchoredPosition().x, 100.0f) << "duration 0 writes the end at once";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(ref) << "removed at the end of the frame";
    EXPECT_EQ(Count<UIAnimation>(obj), 1u) << "the new one made in the callback";
}

// The start delay is waited out before each pass, not just the first. A full cycle lasts 2 s, or 8
// steps, so the last four samples repeat the first four.
TEST_F(UIAnimationTest, ReverseWaitsItsStartDelayAtEachEnd) {
    auto* obj = MakeUI();
    UIAnimation* a = UIAnimation::PositionY(*obj->Rect(), 0, 100, 0.5f);
    a->loopType = UIAnimation::LoopType::Reverse;
    a->startDelay = 0.5f;
    a->Play();
    std::vector<float> ys;
    for (int i = 0; i < 12; ++i) {
        Step();
        ys.push_back(obj->Rect()->AnchoredPosition().y);
    }
    // 0.5 s wait, 0.5 s up, 0.5 s wait at the top, 0.5 s down, then again.
    const std::vector<float> expected = {0, 0, 50, 100, 100, 100, 50, 0, 0, 0, 50, 100};
    EXPECT_EQ(ys, expected);
    EXPECT_EQ(Count<UIAnimation>(obj), 1u);
}

// Without a start value the width is read from the rectangle: the first pass goes from 10 to 30,
// the next from 30 to 30. The height of 20 is left alone.
TEST_F(UIAnimationTest, RepeatFromCurrentValueHoldsTheEndAfterThePass) {
    auto* obj = MakeUI();
    obj->Rect()->SetSizeDelta({10, 20});
    UIAnimation* a = UIAnimation::Width(*obj->Rect(), 30, 0.5f);
    a->loopType = UIAnimation::LoopType::Repeat;
    a->Play();
    Step(0.25f, 2);
    EXPECT_EQ(obj->Rect()->SizeDelta(), (Engine::Vector2{30, 20}));
    Step();
    EXPECT_EQ(obj->Rect()->SizeDelta().x, 30.0f) << "the next pass starts from the end value";
    EXPECT_TRUE(a->IsPlaying());
}

// At 0.5 s of 1 s the sample falls right on the 1.2 key. Alpha becomes 0.5 * 1.2 = 0.6, past its
// end value, while the colour stops at white.
TEST_F(UIAnimationTest, CustomCurveOvershootsAlphaButNotColour) {
    const auto curve = Tessera::AnimationCurve::Straight({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    auto* obj = MakeUI();
    auto* group = obj->AddComponent<Engine::UIGroup>();
    auto* image = obj->AddComponent<Engine::Image>();
    UIAnimation* alpha = UIAnimation::Alpha(*group, 0.0f, 0.5f, 1.0f);
    UIAnimation* colour = UIAnimation::Color(*image, Color::Black(), Color::White(), 1.0f);
    for (UIAnimation* a : {alpha, colour}) {
        a->style = UIAnimation::Style::Custom;
        a->animationCurve = curve;
        a->Play();
    }
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
    EXPECT_EQ(image->GetColor(), Color::White());
}

// The 0.5 s is the length of each fade, not of the whole swap: two steps out, the new text at
// alpha 0, two steps in. Halfway in, the ease-out gives 1 - 0.5^3 = 0.875.
TEST_F(UIAnimationTest, SwapTextSetsTextWhenFullyTransparent) {
    auto* obj = MakeUI();
    auto* text = obj->AddComponent<Engine::Text>();
    text->SetText("old");
    text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    UIAnimation::SwapText(*text, "new", 0.5f);
    Step();
    EXPECT_EQ(text->GetText(), "old");
    EXPECT_GT(text->GetColor().a, 0.0f);
    Step();
    EXPECT_EQ(text->GetText(), "new");
    EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
    Step();
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.875f) << "fading in, ease-out";
    Step(0.25f, 3);
    EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(text->GetText(), "new");
    EXPECT_EQ(Count<UIAnimation>(obj), 0u);
}

TEST_F(UIAnimationTest, MissingTargetLogsAndDoesNotStart) {
    auto* plain = Make("Plain");
    Engine::LogCapture log;
    UIAnimation* a = UIAnimation::CreateAnimation(UIAnimation::Type::Alpha, *plain, false, 0, 1, 1);
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(log.Contains("UIAnimation Alpha on 'Plain'", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("UI group", Engine::LogLevel::Error));
    UIAnimation* b = UIAnimation::CreateAnimation(UIAnimation::Type::Width, *plain, false, 0, 1, 1);
    b->Play();
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_TRUE(log.Contains("UI rectangle", Engine::LogLevel::Error));
}

TEST_F(UIAnimationTest, GroupsByIdPlayOnStartStopAndDestroy) {
    auto* obj = MakeUI();
    auto* x = obj->AddComponent<UIAnimation>();
    x->id = "lid";
    x->type = UIAnimation::Type::ScaleX;
    x->toValue = 2;
    x->duration = 1;
    auto* y = obj->AddComponent<UIAnimation>();
    y->id = "lid";
    y->type = UIAnimation::Type::ScaleY;
    y->fromValue = 1;
    y->toValue = 3;
    y->duration = 1;
    y->startOnFirstFrame = true;
    auto* other = obj->AddComponent<UIAnimation>();
    other->id = "glow";
    other->type = UIAnimation::Type::RotationZ;
    other->toValue = 90;
    other->duration = 1;
    other->playOnStart = true;

    EXPECT_EQ(UIAnimation::GetAnimationsById(*obj, "lid"), (std::vector<UIAnimation*>{x, y}));
    EXPECT_EQ(UIAnimation::GetAnimation(*obj, UIAnimation::Type::RotationZ), other);
    // x has no fromValue set and starts from 0, so a quarter of the way to 2 is 0.5. y runs from 1
    // to 3 and reaches 1.5. The rotation is not in this group; playOnStart starts it.
    UIAnimation::PlayAllById(*obj, "lid");
    EXPECT_EQ(obj->GetTransform().LocalScale().y, 1.0f) << "start written at once";
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().y, 1.5f);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 22.5f);
    UIAnimation::StopAllById(*obj, "lid");
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 0.5f) << "stopped where it was";
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 45.0f);
    int finished = 0;
    other->OnAnimationFinished.push_back([&](Engine::SceneObject&) { ++finished; });
    // The four frames below make 1 s, more than the 0.5 s the rotation had left, so a surviving
    // tween would have reached 90 and called back.
    UIAnimation::DestroyAllAnimations(*obj);
    Step(0.25f, 4);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Count<UIAnimation>(obj), 0u);
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalEulerAngles().z, 45.0f);
}

// Stop does not cancel a pending start delay. The frame that ends the wait still shows the start
// value; movement begins with the next one.
TEST_F(UIAnimationTest, DelayedStartAfterStopStillStarts) {
    auto* obj = MakeUI();
    UIAnimation* a = UIAnimation::ScaleX(*obj->Rect(), 1, 2, 0.5f);
    a->startDelay = 0.25f;
    a->Play();
    a->Stop();
    Step();  // the wait ends in the routine phase of this frame
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(obj->GetTransform().LocalScale().x, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform().LocalScale().x, 1.5f);
}

}  // namespace
