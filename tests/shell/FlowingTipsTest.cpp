#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/FlowingTipsLayout.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/UIRect.h"
#include "platform/sdl/StateDump.h"
#include "shell/FlowingTipsScript.h"

namespace {

using Tessera::FlowingTipsScript;

class FlowingTipsTest : public ::testing::Test {
protected:
    Engine::Harness h;
    FlowingTipsScript* tips = nullptr;

    FlowingTipsTest() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        Engine::SceneObject* canvas = h.GetScene().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Tessera::FlowingTipsLayout::Build(canvas);
        tips = FlowingTipsScript::Instance();
    }

    float Y() const { return tips->flowingTipRectTransform->AnchoredPosition().y; }
    float Alpha() const { return tips->flowingTips->GetColor().a; }
    nlohmann::ordered_json Toast() { return Engine::StateDump::Build(h.GetScene())["toast"]; }
};

// The spring's own timings at 60 frames per second: half-way up after about 1.7 s, at rest
// after about 13.2 s, fading all the way and never moving backwards.
TEST_F(FlowingTipsTest, DriftsUpAndFadesOnTheSpringsTimings) {
    tips->showTips("Loading");
    EXPECT_EQ(Toast(), "Loading");
    double halfWay = -1;
    double done = -1;
    float lastY = Y();
    float lastAlpha = Alpha();
    for (int frame = 1; frame <= 60 * 20 && done < 0; ++frame) {
        h.Step();
        const double t = frame / 60.0;
        if (!tips->mNeedMove) {
            done = t;
            break;
        }
        EXPECT_GE(Y(), lastY);
        EXPECT_LE(Alpha(), lastAlpha);
        lastY = Y();
        lastAlpha = Alpha();
        if (halfWay < 0 && Y() >= FlowingTipsScript::mTargetValue / 2)
            halfWay = t;
    }
    EXPECT_NEAR(halfWay, 1.7, 0.1);
    EXPECT_NEAR(done, 13.2, 0.2);
    EXPECT_FLOAT_EQ(Y(), FlowingTipsScript::mTargetValue);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(tips->Owner()->ActiveSelf());
    EXPECT_TRUE(Toast().is_null());
}

// A step that would carry the value past the target (a fast spring, a long frame) stops on it;
// a long frame alone only comes close, from the side it started on.
TEST(FlowingTipsSpring, NeverPassesTheTarget) {
    struct Case {
        float current, target, velocity, dt;
        bool landsOnTarget;
    };
    const std::vector<Case> cases = {
        {0, 380, 50000, 0.1f, true}, {1, 0, -100, 0.1f, true}, {0, 0, 0, 1.0f / 60, true},
        {0, 380, 0, 30, false},      {1, 0, 0, 30, false},
    };
    for (const Case& c : cases) {
        float v = c.velocity;
        const float r = FlowingTipsScript::Smooth(c.current, c.target, v, 2.0f, c.dt);
        if (c.landsOnTarget) {
            EXPECT_EQ(r, c.target) << c.current << " -> " << c.target;
            EXPECT_EQ(v, 0.0f);
        } else {
            EXPECT_NE(r, c.target);
            EXPECT_NEAR(r, c.target, std::fabs(c.target - c.current) * 0.01f);
            EXPECT_EQ(r < c.target, c.current < c.target);
        }
    }
    // A frame at 60 per second moves a little of the way and builds up speed.
    float v = 0;
    const float r = FlowingTipsScript::Smooth(0, 380, v, 2.0f, 1.0f / 60);
    EXPECT_GT(r, 0.0f);
    EXPECT_LT(r, 1.0f);
    EXPECT_GT(v, 0.0f);
}

// A second toast while the first drifts restarts from the bottom, opaque, with its own text.
TEST_F(FlowingTipsTest, ASecondToastRestartsFromTheBottom) {
    tips->showTips("first");
    h.Advance(2.0);
    ASSERT_GT(Y(), 100.0f);
    ASSERT_LT(Alpha(), 0.5f);
    tips->showTips("second");
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(tips->mMoveSpeed, 0.0f);
    EXPECT_EQ(tips->mOnAlphSpeed, 0.0f);
    EXPECT_EQ(Toast(), "second");
    h.Advance(1.0);
    EXPECT_LT(Y(), FlowingTipsScript::mTargetValue / 2);
    h.Advance(13.0);
    EXPECT_TRUE(Toast().is_null());
}

TEST(FlowingTipsAlpha, ChangesOnlyTheAlpha) {
    Engine::Harness h;
    Engine::Text* text = h.GetScene().CreateObject("T")->AddComponent<Engine::Text>();
    text->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    FlowingTipsScript::changeImageAlpha(text, 0.25f);
    const Engine::Color c = text->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

}  // namespace
