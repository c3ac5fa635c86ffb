#pragma once

namespace Tessera {

/// The two easing polynomials of the tween library.
class TSTweenUtility {
public:
    static float EaseIn(float t) { return t * t * t; }
    static float EaseOut(float t) {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
};

}  // namespace Tessera
