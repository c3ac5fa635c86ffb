#pragma once

#include <utility>

#include "platform/Ref.h"
#include "tween/TSTween.h"
#include "tween/TSTweenSetters.h"

namespace Tessera {

/// One float property of a widget on the tween's own object (a group's opacity, an image's fill
/// amount), written through the widget's setter, which keeps it in its own range.
template <class Widget, class Self, void (Widget::*Set)(float)>
class TSWidgetFloatTween : public TSTween, public TSTweenSetters<Self> {
public:
    /// The widget on the tween's own object, fetched by SetTweenParams.
    Engine::Ref<Widget> target;
    float fromValue = 0.0f;
    float toValue = 1.0f;

    void SetTweenParams(AnimationType type, float from, float to, float _duration) {
        target = GetComponent<Widget>();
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
        if (Widget* w = target.Get())
            (w->*Set)(fromValue + (toValue - fromValue) * e);
    }
    void SwapEnds() override { std::swap(fromValue, toValue); }
};

}  // namespace Tessera
