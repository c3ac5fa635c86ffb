#include "ui/SelectMode.h"

#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void SelectMode::OnModeButtonPressed(GameMode mode) {
    if (!ButtonPress::Accept())
        return;
    // The selection goes with the home screen, so neither is left open under the game.
    UIExtentions::Deactivate(Owner());
    UIController::Instance()->LoadGamePlay(mode);
}

void SelectMode::OnCloseButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(ButtonPress::kGateSeconds);
    ButtonPress::Feedback();
    UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
