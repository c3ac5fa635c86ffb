#pragma once

#include "platform/Component.h"

namespace Tessera {

/// Chooses how the canvas on its object scales: by height on squat screens (long side below
/// 1.75 times the short side), half width and half height on tall ones.
class CanvasScaleHandler : public Engine::Component {
public:
    static constexpr float kTallRatio = 1.75f;
    /// The match factor for a screen of the given pixel size.
    static float MatchFor(float width, float height);

protected:
    void OnCreated() override;
};

}  // namespace Tessera
