#include "ui/PauseGame.h"

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "session/GamePlayUI.h"
#include "session/ToolUseQueryScript.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void PauseGame::OnEnabled() {
    GamePlayUI::Instance()->PauseGame();
}

void PauseGame::OnDisabled() {
    if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
        game->ResumeGame();
}

void PauseGame::OnResumeButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

void PauseGame::OnCloseButtonPressed() {
    OnResumeButtonPressed();
}

void PauseGame::OnRestartButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    GamePlayUI* game = GamePlayUI::Instance();
    if (game->currentGameMode != GameMode::Advance) {
        game->RestartGame();
        UIExtentions::Deactivate(Owner());
        return;
    }
    Engine::Ref<PauseGame> self = this;
    ToolUseQueryScript::Open(ToolReason::ADVANCE_MODE_RESTART, [self] {
        if (PauseGame* pause = self.Get())
            pause->advanceModeRestart();
    });
}

void PauseGame::advanceModeRestart() {
    GamePlayUI::Instance()->RestartGame();
    UIExtentions::Deactivate(Owner());
}

void PauseGame::OnHomeButtonPressed() {
    if (ButtonPress::Accept())
        UIController::Instance()->OpenHomeScreenFromPauseGame();
}

}  // namespace Tessera
