#pragma once

namespace Tessera {

/// The kinds of haptic feedback the game asks for.
enum class FeedbackType {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

}  // namespace Tessera
