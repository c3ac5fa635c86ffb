#include "ui/OptionPanel.h"

#include "profile/LeaderboardManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "theme/ThemeManager.h"
#include "ui/UIController.h"

namespace Tessera {

void OptionPanel::OnFirstUpdate() {
    if (themeSettingButton && !ThemeManager::Instance()->UIThemeEnabled)
        themeSettingButton->SetActive(false);
    // The boards are offered only where the platform has a game centre.
    if (rankButton)
        rankButton->SetActive(LeaderboardManager::HasService());
}

// The gate comes first, so a refused press gives no feedback and opens nothing. An accepted one
// blocks touches for 0.25, which keeps a quick second press from opening another screen.
void OptionPanel::Open(const Engine::Ref<Engine::SceneObject>& screen) {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::BlockTouch(0.25f);
    ButtonPress::Feedback();
    UIExtentions::Activate(screen.Get(), true);
}

void OptionPanel::OnSettingsButtonPressed() {
    Open(UIController::Instance()->settingScreen);
}

void OptionPanel::OnShopButtonPressed() {
    Open(UIController::Instance()->shopScreen);
}

void OptionPanel::OnLanguageButtonPressed() {
    Open(UIController::Instance()->lanagueSelectionScreen);
}

void OptionPanel::OnRateButtonPressed() {
    // Straight to the review screen, outside the popup queue.
    Open(UIController::Instance()->reviewScreen);
}

// No screen is activated here, so Open is not used; SHOW_BOARD tells the sign-in what to do next.
void OptionPanel::OnRankButtonPressed() {
    if (!ButtonPress::GateOnly())
        return;
    ButtonPress::Feedback();
    LeaderboardManager::getInstance()->Authenticate(LeaderboarMode::SHOW_BOARD);
}

void OptionPanel::OnStatisticsButtonPressed() {
    Open(UIController::Instance()->statisticsScreen);
}

void OptionPanel::OnThemeButtonPressed() {
    Open(UIController::Instance()->selectThemeScreen);
}

}  // namespace Tessera
