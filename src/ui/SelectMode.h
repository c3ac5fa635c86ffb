#pragma once

#include "platform/Component.h"
#include "types/GameMode.h"

namespace Tessera {

/// The mode selection ("SelectMode"): every mode starts directly from here, Advance included
/// (no tool dialog), whatever the game settings say about the home screen's buttons.
class SelectMode : public Engine::Component {
public:
    void OnModeButtonPressed(GameMode mode);
    void OnCloseButtonPressed();
};

}  // namespace Tessera
