#pragma once

#include "tween/TSTweenSetters.h"
#include "tween/TSValueTweener.h"

namespace Tessera {

/// A transform tween of one axis (anchored x, world y, local Euler z, local scale x, ...).
class TSFloatTweener final : public TSValueTweener<float>, public TSTweenSetters<TSFloatTweener> {};

}  // namespace Tessera
