#pragma once

#include "platform/Math.h"
#include "tween/TSTweenSetters.h"
#include "tween/TSValueTweener.h"

namespace Tessera {

/// A transform tween of a 2-vector (the anchored position).
class TSVector2Tweener final : public TSValueTweener<Engine::Vector2>,
                               public TSTweenSetters<TSVector2Tweener> {};

}  // namespace Tessera
