#pragma once

namespace Tessera {

/// Easing of a tween pass: e(t) for linear progress t in [0, 1].
enum class Ease {
    Linear = 0,   // the tween's linear curve: e(t) = t
    EaseIn = 1,   // t^3
    EaseOut = 2,  // 1 - (1 - t)^3
    Custom = 3,   // the tween's own keyed curve; may leave [0, 1]
};

}  // namespace Tessera
