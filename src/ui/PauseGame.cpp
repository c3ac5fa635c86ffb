#include "ui/PauseGame.h"

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/ToolUseQueryScript.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/CommonDialogueInfo.h"
#include "ui/UIController.h"
#include "ui/UIText.h"

namespace Tessera {

void PauseGame::OnEnabled() {
    GamePlayUI::Instance()->PauseGame();
    Engine::SceneObject* restart = restartButton.Get();
    if (restart == nullptr)
        return;
    const bool challenge = GamePlayUI::Instance()->currentGameMode == GameMode::Daily;
    restart->SetActive(!challenge);
    if (Engine::SceneObject* home = homeButton.Get(); home != nullptr && home->Rect() != nullptr) {
        if (!homeAt_)
            homeAt_ = home->Rect()->AnchoredPosition();
        home->Rect()->SetAnchoredPosition(challenge ? restart->Rect()->AnchoredPosition()
                                                    : *homeAt_);
    }
}

// The screen can be disabled after the game UI is gone, so the instance is looked up without being
// demanded.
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
    if (!ProfileManager::Instance()->GetAppSettings().playerFlowSettings.confirmRestart) {
        RestartGame();
        return;
    }
    // A game thrown away by a slip of the finger is lost for good: ask first.
    auto closeMessage = [] {
        if (UIController* c = UIController::Instance())
            UIExtentions::Deactivate(c->commonMessageScreen.Get());
    };
    Engine::Ref<PauseGame> self = this;
    CommonDialogueInfo()
        .SetTitle(UIText::Get("txtRestartTitle"))
        .SetMessage(UIText::Get("txtRestartConfirm"))
        .SetPositiveButtomText(UIText::Get("txtNo"))
        .SetNegativeButtonText(UIText::Get("txtYes"))
        .SetMessageType(CommonDialogueMessageType::Confirmation)
        .SetOnPositiveButtonClickListener(closeMessage)
        .SetOnNegativeButtonClickListener([closeMessage, self] {
            closeMessage();
            if (PauseGame* pause = self.Get())
                pause->RestartGame();
        })
        .Show();
}

void PauseGame::RestartGame() {
    GamePlayUI* game = GamePlayUI::Instance();
    if (game->currentGameMode == GameMode::Daily)
        return;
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

// Does not ask for payment itself; it is meant to be called from the dialog's callback.
void PauseGame::advanceModeRestart() {
    GamePlayUI::Instance()->RestartGame();
    UIExtentions::Deactivate(Owner());
}

void PauseGame::OnHomeButtonPressed() {
    if (ButtonPress::Accept())
        UIController::Instance()->OpenHomeScreenFromPauseGame();
}

}  // namespace Tessera
