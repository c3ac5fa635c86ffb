#pragma once

#include "platform/Singleton.h"

namespace Tessera {

/// The combined sound-plus-vibration feedback of buttons and pieces. Sound follows the sound
/// switch (inside AudioController), vibration the vibration switch, each on its own.
class UIFeedback : public Engine::Singleton<UIFeedback> {
public:
    void PlayHapticLight();
    void PlayHapticMedium();
    void PlayHapticHeavy();
    void PlayButtonPressEffect();
    void PlayBlockShapePickEffect();
    void PlayBlockShapePlaceEffect();
    void PlayBlockShapeResetEffect();
};

}  // namespace Tessera
