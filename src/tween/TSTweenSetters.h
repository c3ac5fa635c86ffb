#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "tween/AnimationCurve.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"

namespace Tessera {

/// The chainable setters of a tween class `Self` (derived from TSTween and from this). Each
/// only stores its argument and returns the tween, so a factory call can be followed by
/// ->SetDelay(0.2f)->SetEase(Ease::EaseOut)->OnComplete(...) in one statement.
template <class Self>
class TSTweenSetters {
public:
    Self* SetDelay(float _delay) {
        self()->delay = _delay;
        return self();
    }
    Self* SetEase(Ease ease) {
        self()->easeType = ease;
        return self();
    }
    Self* SetLoop(std::int32_t _loopCount, LoopType _loopType) {
        self()->loopCount = _loopCount;
        self()->loopType = _loopType;
        return self();
    }
    Self* SetAnimation(const AnimationCurve& curve) {
        self()->easeType = Ease::Custom;
        self()->animationCurve = curve;
        return self();
    }
    /// Replaces the completion callback (callbacks do not chain).
    Self* OnComplete(std::function<void()> callback) {
        self()->OnCompleteDeletegate = std::move(callback);
        return self();
    }
    Self* OnLoopComplete(std::function<void(std::int32_t)> callback) {
        self()->OnLoopCompleteDelegate = std::move(callback);
        return self();
    }

private:
    Self* self() { return static_cast<Self*>(this); }
};

}  // namespace Tessera
