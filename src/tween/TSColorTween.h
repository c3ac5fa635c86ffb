#pragma once

#include <algorithm>
#include <utility>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "tween/TSTween.h"
#include "tween/TSTweenSetters.h"

namespace Tessera {

/// Colour of a widget (image, text, world sprite). The blend is clamped: a curve that
/// overshoots stops at the end colour.
template <class Widget, class Self>
class TSColorTween : public TSTween, public TSTweenSetters<Self> {
public:
    /// The widget on the tween's own object, fetched by SetTweenParams.
    Engine::Ref<Widget> target;
    Engine::Color fromColor;
    Engine::Color toColor;

    void SetTweenParams(AnimationType type, Engine::Color from, Engine::Color to, float _duration) {
        target = GetComponent<Widget>();
        animationType = type;
        fromColor = from;
        toColor = to;
        duration = _duration;
    }
    void SetTweenParams(Engine::Color from, Engine::Color to) {
        fromColor = from;
        toColor = to;
    }

protected:
    void ApplyEased(float e) override {
        if (Widget* w = target.Get())
            w->SetColor(Engine::Lerp(fromColor, toColor, std::clamp(e, 0.0f, 1.0f)));
    }
    void SwapEnds() override { std::swap(fromColor, toColor); }
};

}  // namespace Tessera
