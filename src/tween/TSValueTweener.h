#pragma once

#include "tween/TSTweenBehaviour.h"

namespace Tessera {

/// A transform tween over values of type T (float, 2-vector or 3-vector). Interpolation is
/// from + (to - from) * e without clamping, so an overshooting curve overshoots the value.
template <class T>
class TSValueTweener : public TSTweenBehaviour {
public:
    T fromValue{};
    T toValue{};

    virtual T GetValue(float time) const { return fromValue + (toValue - fromValue) * time; }
    virtual void SetValues(T from, T to) {
        fromValue = from;
        toValue = to;
    }
    virtual T GetStartPoint() const { return fromValue; }
    virtual T GetEndPoint() const { return toValue; }

    /// Binds the tween to its own object's transform.
    void SetTweenParams(AnimationType type, T from, T to, float _duration) {
        thisTransform = &GetTransform();
        animationType = type;
        SetValues(from, to);
        duration = _duration;
    }
    void SetTweenParams(T from, T to) { SetValues(from, to); }

protected:
    void ApplyEased(float e) override { SetValue(GetValue(e)); }
    void SwapEnds() override { SetValues(GetEndPoint(), GetStartPoint()); }
};

}  // namespace Tessera
