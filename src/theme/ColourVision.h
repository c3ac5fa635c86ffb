#pragma once

#include <vector>

#include "platform/Math.h"

namespace Tessera {

/// How colours look under the common colour-vision deficiencies (full dichromacy, the linear
/// RGB model of Machado, Oliveira and Fernandes, 2009) and how far apart two colours are
/// (CIE 1976 distance in CIELAB, D65).
class ColourVision {
public:
    enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
    static constexpr Vision kAll[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                      Vision::Tritanopia};

    static Engine::Color Simulate(Engine::Color c, Vision vision);
    static float DeltaE(Engine::Color a, Engine::Color b);
    /// The smallest distance between any two colours of the list as seen with `vision`.
    static float MinimumSeparation(const std::vector<Engine::Color>& colours, Vision vision);
    static const char* Name(Vision vision);
};

}  // namespace Tessera
