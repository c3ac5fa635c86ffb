#pragma once

#include <utility>

#include "platform/Image.h"
#include "platform/Ref.h"
#include "tween/TSTween.h"
#include "tween/TSTweenSetters.h"

namespace Tessera {

/// Fill amount of a UI image (not clamped here; the image keeps it within [0, 1]).
class TSImageFillAmount final : public TSTween, public TSTweenSetters<TSImageFillAmount> {
public:
    Engine::Ref<Engine::Image> thisImage;
    float fromValue = 0.0f;
    float toValue = 1.0f;

    void SetTweenParams(AnimationType type, float from, float to, float _duration) {
        thisImage = GetComponent<Engine::Image>();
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
        if (Engine::Image* g = thisImage.Get())
            g->SetFillAmount(fromValue + (toValue - fromValue) * e);
    }
    void SwapEnds() override { std::swap(fromValue, toValue); }
};

}  // namespace Tessera
