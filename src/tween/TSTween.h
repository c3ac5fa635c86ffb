#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "tween/AnimationCurve.h"
#include "tween/AnimationType.h"
#include "tween/Ease.h"
#include "tween/LoopType.h"

namespace Tessera {

/// The timing shared by every tween: start sequence, easing, passes, loops, callbacks and
/// self-removal. A tween is a component on the object it animates; subclasses only say how
/// an eased fraction becomes a property value and how the two ends swap.
///
/// Start sequence (Play): nothing is written in the frame the tween is made; at the end of
/// that frame it starts playing, or, with a delay, `delay` seconds of game time later. On a
/// hidden object it never starts. Each frame while playing and not paused it adds the frame's
/// delta, writes the value for e(min(elapsed, duration) / duration) and, at the end of a pass,
/// either loops (time beyond the end is dropped) or completes: OnComplete runs, then the
/// component is removed at the end of the frame. An object waiting to be destroyed gets no
/// further writes or callbacks from its tweens.
class TSTween : public Engine::Component {
public:
    float delay = 0.0f;
    /// Passes to play: 0 or 1 = one; n >= 2 = n; negative = endless.
    std::int32_t loopCount = 0;
    Ease easeType = Ease::EaseIn;
    std::optional<AnimationCurve> animationCurve;
    LoopType loopType = LoopType::PingPong;
    std::function<void()> OnCompleteDeletegate;
    std::function<void(std::int32_t)> OnLoopCompleteDelegate;
    bool isPlaying = false;
    bool isPaused = false;
    float elapsedTime = 0.0f;
    float duration = 1.0f;
    std::int32_t elapsedLoop = 0;
    const AnimationCurve* linearAnimationCurve = &AnimationCurve::Linear01();
    AnimationType animationType = AnimationType::AnchorX;

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// Runs the start sequence (again); does nothing on a hidden object.
    void Play();
    /// The end of the start delay.
    void PlayAfterDelay() { isPlaying = true; }

    /// The eased fraction for linear progress t, by `easeType`.
    float EasedFraction(float t) const;

protected:
    // A delayed start waits as a routine, which the scene counts itself.
    double UpdateDue() const override { return isPlaying && !isPaused ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;
    /// Writes the property for eased fraction e (not clamped here).
    virtual void ApplyEased(float e) = 0;
    /// Swaps start and end values (PingPong).
    virtual void SwapEnds() = 0;

private:
    Engine::Routine StartSequence();
    void CallLoopComplete(std::int32_t loops);
};

}  // namespace Tessera
