#include "ui/HomeScreen.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "session/GamePlayUI.h"
#include "session/ToolUseQueryScript.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void HomeScreen::OnFirstUpdate() {
    const GamePlaySettings& settings = GamePlayUI::Instance()->GetGamePlaySettings();
    auto show = [](const Engine::Ref<Engine::Button>& button, bool enabled) {
        if (button)
            button->Owner()->SetActive(enabled);
    };
    show(btnClassicMode, settings.classicModeSettings.modeEnabled);
    show(btnTimeMode, settings.timeModeSettings.modeEnabled);
    show(btnBlastMode, settings.blastModeSettings.modeEnabled);
    show(btnAdvanceMode, settings.advancedModeSettings.modeEnabled);
}

void HomeScreen::OnModeButtonPressed(GameMode mode) {
    if (ButtonPress::Accept())
        UIController::Instance()->LoadGamePlay(mode);
}

void HomeScreen::OnAdvanceModeButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    if (Engine::Preferences().HasKey("gameProgress_Advance")) {
        advanceModeCallBack();
        return;
    }
    Engine::Ref<HomeScreen> self = this;
    if (ToolUseQueryScript::Open(ToolReason::ADVANCE_HOME_MODE, [self] {
            if (HomeScreen* home = self.Get())
                home->advanceModeCallBack();
        }) == nullptr)
        Engine::Log::Warning("No tool dialog to pay for an Advance game");
}

void HomeScreen::OnPlayButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(ButtonPress::kGateSeconds);
    ButtonPress::Feedback();
    UIExtentions::Activate(UIController::Instance()->selectModeScreen.Get(), true);
}

void HomeScreen::advanceModeCallBack() {
    UIController::Instance()->LoadGamePlay(GameMode::Advance);
}

}  // namespace Tessera
