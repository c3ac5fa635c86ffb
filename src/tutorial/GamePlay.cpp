#include "tutorial/GamePlay.h"

#include "tutorial/GamePlayUI.h"

namespace Tessera::Tutorial {

GameSession* GamePlay::Session() const {
    return GamePlayUI::Instance();
}

Engine::Routine GamePlay::AfterLineCleared() {
    const GamePlayUI* before = GamePlayUI::InstanceIfExists();
    const int step = before == nullptr ? 0 : before->tutorialStep;
    co_await Engine::WaitSeconds(kStepPauseSeconds);
    // The line refills as soon as it clears: one filled again within the pause belongs to the
    // step already passed and must not skip the next one.
    if (GamePlayUI* ui = GamePlayUI::InstanceIfExists(); ui != nullptr && ui->tutorialStep == step)
        ui->TutorialStepCompleted();
}

}  // namespace Tessera::Tutorial
