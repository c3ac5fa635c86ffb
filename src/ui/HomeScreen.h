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
    /// Opens the day's challenge, where the settings offer it.
    Engine::Ref<Engine::Button> btnDailyChallenge;

    /// Opens the mode selection, or, by the flow settings, starts at once: the stored game
    /// (the last mode's first), else the last mode played, else Classic.
    void OnPlayButtonPressed();
    /// The mode "Play" starts when it starts at once.
    static GameMode PlayButtonMode();
    void OnModeButtonPressed(GameMode mode);
    /// A stored Advance game continues; a fresh one is paid for in the tool dialog.
    void OnAdvanceModeButtonPressed();
    void OnDailyChallengeButtonPressed();
    void advanceModeCallBack();
    /// The Advance button's action without its press gate.
    void StartAdvance();

protected:
    void OnFirstUpdate() override;
};

}  // namespace Tessera
