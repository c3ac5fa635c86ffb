#pragma once

#include "platform/Math.h"
#include "tween/TSTweenSetters.h"
#include "tween/TSValueTweener.h"

namespace Tessera {

/// A transform tween of a 3-vector (positions, Euler angles, scale).
class TSVector3Tweener final : public TSValueTweener<Engine::Vector3>,
                               public TSTweenSetters<TSVector3Tweener> {
public:
    /// Here one ping-pong loop means there and back: a count n >= 2 plays 2n passes.
    TSVector3Tweener* SetLoop(std::int32_t _loopCount, LoopType _loopType) {
        loopCount =
            _loopCount >= 2 && _loopType == LoopType::PingPong ? 2 * _loopCount : _loopCount;
        loopType = _loopType;
        return this;
    }
};

}  // namespace Tessera
