#pragma once

#include <utility>

#include "platform/Ref.h"
#include "platform/UIGroup.h"
#include "tween/TSTween.h"
#include "tween/TSTweenSetters.h"

namespace Tessera {

/// Opacity of a UI group (not clamped here; the group keeps its opacity within [0, 1]).
class TSCanvasGroupAlpha final : public TSTween, public TSTweenSetters<TSCanvasGroupAlpha> {
public:
    Engine::Ref<Engine::UIGroup> canvasGroup;
    float fromValue = 0.0f;
    float toValue = 1.0f;

    void SetTweenParams(AnimationType type, float from, float to, float _duration) {
        canvasGroup = GetComponent<Engine::UIGroup>();
        animationType = type;
        fromValue = from;
        toValue = to;
        duration = _duration;
    }
    void SetTweenParams(float from, float to) {
        fromValue = from;
        toValue = to;
    }

protected:
    void ApplyEased(float e) override {
        if (Engine::UIGroup* g = canvasGroup.Get())
            g->SetAlpha(fromValue + (toValue - fromValue) * e);
    }
    void SwapEnds() override { std::swap(fromValue, toValue); }
};

}  // namespace Tessera
