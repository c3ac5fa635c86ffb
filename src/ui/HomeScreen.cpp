#include "ui/HomeScreen.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"
#include "session/ToolUseQueryScript.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "types/PreferenceKeys.h"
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
    show(btnDailyChallenge,
         settings.classicModeSettings.modeEnabled &&
             ProfileManager::Instance()->GetAppSettings().dailyChallengeSettings.enabled);
}

void HomeScreen::OnDailyChallengeButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(ButtonPress::kGateSeconds);
    ButtonPress::Feedback();
    UIExtentions::Activate(UIController::Instance()->dailyChallengeScreen.Get(), true);
}

void HomeScreen::OnModeButtonPressed(GameMode mode) {
    if (ButtonPress::Accept())
        UIController::Instance()->LoadGamePlay(mode);
}

void HomeScreen::OnAdvanceModeButtonPressed() {
    if (ButtonPress::Accept())
        StartAdvance();
}

void HomeScreen::StartAdvance() {
    if (Engine::Preferences().HasKey(GameProgressTracker::KeyOf(GameMode::Advance))) {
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
    if (!ProfileManager::Instance()->GetAppSettings().playerFlowSettings.playStartsAtOnce) {
        UIExtentions::Activate(UIController::Instance()->selectModeScreen.Get(), true);
        return;
    }
    const GameMode mode = PlayButtonMode();
    if (mode == GameMode::Advance)
        StartAdvance();
    else
        UIController::Instance()->LoadGamePlay(mode);
}

GameMode HomeScreen::PlayButtonMode() {
    const GamePlaySettings& settings = GamePlayUI::Instance()->GetGamePlaySettings();
    Engine::PreferenceStore& store = Engine::Preferences();
    auto enabled = [&](GameMode mode) {
        switch (mode) {
            case GameMode::Timed:
                return settings.timeModeSettings.modeEnabled;
            case GameMode::Blast:
                return settings.blastModeSettings.modeEnabled;
            case GameMode::Advance:
                return settings.advancedModeSettings.modeEnabled;
            default:
                return settings.classicModeSettings.modeEnabled;
        }
    };
    auto stored = [&](GameMode mode) {
        return enabled(mode) && store.HasKey(GameProgressTracker::KeyOf(mode));
    };
    const auto last = static_cast<GameMode>(
        store.GetInt(PreferenceKeys::kLastGameMode, static_cast<int>(GameMode::Classic)));
    const bool lastValid = last >= GameMode::Classic && last <= GameMode::Advance;
    // The game the player left comes first, then any other stored game, then the last mode.
    if (lastValid && stored(last))
        return last;
    for (GameMode mode : {GameMode::Classic, GameMode::Timed, GameMode::Blast, GameMode::Advance})
        if (stored(mode))
            return mode;
    if (lastValid && enabled(last))
        return last;
    return GameMode::Classic;
}

void HomeScreen::advanceModeCallBack() {
    UIController::Instance()->LoadGamePlay(GameMode::Advance);
}

}  // namespace Tessera
