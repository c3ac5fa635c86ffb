#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "types/GameMode.h"

namespace Tessera {

/// The home screen ("HomeScreen"): one button per game mode; a mode switched off in the game
/// settings has no button.
class HomeScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnClassicMode;
    Engine::Ref<Engine::Button> btnTimeMode;
    Engine::Ref<Engine::Button> btnBlastMode;
    Engine::Ref<Engine::Button> btnAdvanceMode;

    /// Opens the mode selection.
    void OnPlayButtonPressed();
    void OnModeButtonPressed(GameMode mode);
    /// A stored Advance game continues; a fresh one is paid for in the tool dialog.
    void OnAdvanceModeButtonPressed();
    void advanceModeCallBack();

protected:
    void OnFirstUpdate() override;
};

}  // namespace Tessera
