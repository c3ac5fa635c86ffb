#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace TweenTest {

/// A scene stepped with exact deltas (powers of two keep the sums exact; the scene clamps a
/// frame to 0.25 s).
class TweenFixture : public ::testing::Test {
protected:
    Engine::Scene& S() { return h.GetScene(); }
    Engine::SceneObject* Make(std::string name = "Obj") { return S().CreateObject(name); }
    Engine::SceneObject* MakeUI(std::string name = "UI") {
        Engine::SceneObject* o = S().CreateObject(name);
        o->AddComponent<Engine::UIRect>();
        return o;
    }
    void Step(float dt = 0.25f, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            S().Step(dt);
    }
    template <class T>
    static std::size_t Count(const Engine::SceneObject* o) {
        return o->GetComponents<T>().size();
    }

    Engine::Harness h;
};

}  // namespace TweenTest
