#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Tessera {

/// The pause screen ("PauseGame"). The game is paused exactly while it shows, whichever way it
/// is closed (its buttons, the back key, the way home).
class PauseGame : public Engine::Component {
public:
    /// Hidden over the day's challenge, a restart would deal the day again; the home button
    /// then takes its place.
    Engine::Ref<Engine::SceneObject> restartButton;
    Engine::Ref<Engine::SceneObject> homeButton;

    void OnResumeButtonPressed();
    void OnCloseButtonPressed();
    /// Asks "Restart this game?" first when the flow settings say so; an Advance game is
    /// restarted only once paid for in the tool dialog.
    void OnRestartButtonPressed();
    /// The restart itself (through the tool dialog in Advance).
    void RestartGame();
    void OnHomeButtonPressed();
    /// The paid restart of an Advance game.
    void advanceModeRestart();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Where the layout put the home button.
    std::optional<Engine::Vector2> homeAt_;
};

}  // namespace Tessera
