#include "tween/TSTween.h"

#include <algorithm>
#include <utility>

#include "platform/SceneObject.h"
#include "tween/TSTweenUtility.h"

namespace Tessera {
namespace {
// Elapsed time is a sum of frame deltas; this lets 60 frames of 1/60 s end a 1 s pass, as
// the scene's own timers do.
constexpr float kEndTolerance = 1e-5f;
}  // namespace

void TSTween::Play() {
    if (!IsActiveAndEnabled())
        return;
    StartRoutine(StartSequence());
}

Engine::Routine TSTween::StartSequence() {
    co_await Engine::EndOfFrame();
    if (delay <= 0.0f) {
        isPlaying = true;
    } else {
        Invoke("PlayAfterDelay", delay, [this] { PlayAfterDelay(); });
    }
}

float TSTween::EasedFraction(float t) const {
    switch (easeType) {
        case Ease::Linear:
            return linearAnimationCurve != nullptr ? linearAnimationCurve->Evaluate(t) : t;
        case Ease::EaseIn:
            return TSTweenUtility::EaseIn(t);
        case Ease::EaseOut:
            return TSTweenUtility::EaseOut(t);
        case Ease::Custom:
            return animationCurve ? animationCurve->Evaluate(t) : t;
    }
    return t;
}

void TSTween::OnUpdate(float dt) {
    if (!isPlaying || isPaused || Owner()->IsDestroyPending())
        return;
    elapsedTime += dt;
    const bool passEnded = elapsedTime >= duration - kEndTolerance;
    const float t = passEnded ? 1.0f : std::min(elapsedTime, duration) / duration;
    ApplyEased(EasedFraction(t));
    if (!passEnded)
        return;

    isPlaying = false;
    ++elapsedLoop;
    const bool complete = loopCount >= 0 && (loopCount <= 1 || elapsedLoop >= loopCount);
    if (complete) {
        // Moved out first: the callback may set a new one or start further tweens here.
        std::function<void()> done = std::move(OnCompleteDeletegate);
        OnCompleteDeletegate = nullptr;
        if (done)
            done();
        Destroy();
        return;
    }
    if (loopType == LoopType::PingPong) {
        SwapEnds();
        if (elapsedLoop % 2 == 0)
            CallLoopComplete(elapsedLoop / 2);
    } else {
        CallLoopComplete(elapsedLoop);
    }
    isPlaying = true;
    elapsedTime = 0.0f;
}

void TSTween::CallLoopComplete(std::int32_t loops) {
    if (!OnLoopCompleteDelegate)
        return;
    // Held outside the field while it runs, so a callback that replaces itself is safe.
    std::function<void(std::int32_t)> call = std::move(OnLoopCompleteDelegate);
    OnLoopCompleteDelegate = nullptr;
    call(loops);
    if (!OnLoopCompleteDelegate)
        OnLoopCompleteDelegate = std::move(call);
}

}  // namespace Tessera
