#pragma once

#include <utility>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "tween/TSTween.h"
#include "tween/TSTweenSetters.h"

namespace Tessera {

/// Opacity of a coloured widget (image, text, world sprite). The red, green and blue are the
/// widget's when the parameters were set, and are written back every frame with the opacity,
/// so a colour change made meanwhile is undone while the tween runs. Opacity is not clamped.
template <class Widget, class Self>
class TSAlphaTween : public TSTween, public TSTweenSetters<Self> {
public:
    /// The widget on the tween's own object, fetched by SetTweenParams.
    Engine::Ref<Widget> target;
    Engine::Color defaultColor;
    float fromValue = 0.0f;
    float toValue = 1.0f;

    void SetTweenParams(AnimationType type, float from, float to, float _duration) {
        target = GetComponent<Widget>();
        if (Widget* w = target.Get())
            defaultColor = w->GetColor();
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
        if (Widget* w = target.Get()) {
            const float a = fromValue + (toValue - fromValue) * e;
            w->SetColor({defaultColor.r, defaultColor.g, defaultColor.b, a});
        }
    }
    void SwapEnds() override { std::swap(fromValue, toValue); }
};

}  // namespace Tessera
