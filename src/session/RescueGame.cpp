#include "session/RescueGame.h"

#include "localization/LocalizationManager.h"
#include "platform/Scene.h"
#include "session/GamePlayUI.h"
#include "session/InGameMessage.h"
#include "session/ScreenLinks.h"
#include "shell/ButtonPress.h"

namespace Tessera {

namespace {
constexpr const char* kResume = "ResumeGameWithRescue";
}  // namespace

RescueGame* RescueGame::Screen() {
    Engine::Scene* scene = Engine::Scene::Current();
    // The argument makes the search include a hidden screen.
    return scene == nullptr ? nullptr : scene->FindComponent<RescueGame>(true);
}

void RescueGame::OnCreated() {
    GemsOrVideo::ShowPrice(txtRescueGemAmount.Get());
}

void RescueGame::OnEnabled() {
    GamePlayUI::Instance()->PauseGame();
    payment_.Open(
        txtRescueGemAmount.Get(), [this](const std::string& tag) { OnRewardedAdRewarded(tag); },
        [this] { OnRewardedLoaded(); });
    GemsOrVideo::RefreshVideoButton(BtnRescueWithAds.Get());
}

void RescueGame::OnDisabled() {
    payment_.Close();
    attemptedRescueWithGems = false;
    if (isRescueDone)
        GamePlayUI::Instance()->ResumeGame();
    isRescueDone = false;
}

void RescueGame::SetRescueReason(GameOverReason reason) {
    const std::string key = InGameMessage::ReasonKey(reason);
    Engine::Text* title = txtTitle.Get();
    if (key.empty() || title == nullptr)
        return;
    title->SetText(LocalizationManager::Instance()->GetTextWithTag(key));
}

bool RescueGame::TryPayWithGems() {
    // One payment per rescue, and nothing may close the screen or pay again before the rescue
    // is granted.
    if (isRescueDone)
        return true;
    return payment_.TryPayWithGems(
        gemsIcon.Get(), kResume, [this] { ResumeGameWithRescue(); }, true);
}

void RescueGame::OnContinueWithGemsButtonPressed() {
    if (!ButtonPress::Accept())
        return;
    if (!TryPayWithGems()) {
        attemptedRescueWithGems = true;
        GemsOrVideo::ShowShop();
    }
}

void RescueGame::ReattemptRescueWithGems() {
    // A retry that fails again leaves the mark set and does not reopen the shop, so a later call
    // can try once more.
    if (attemptedRescueWithGems)
        TryPayWithGems();
}

void RescueGame::OnContinueWithWatchVideoButtonPressed() {
    if (ButtonPress::Accept())
        ShowRewardedToRescue();
}

void RescueGame::ShowRewardedToRescue() {
    GemsOrVideo::RequestVideo(rescueVideoTag);
}

void RescueGame::ResumeGameWithRescue() {
    isRescueDone = true;
    payment_.Settle();
    GamePlayUI::Instance()->OnRescueSuccessful();
    ScreenLinks::Deactivate(Owner());
}

void RescueGame::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    if (watchVidoTag != rescueVideoTag || isRescueDone || payment_.IsPending())
        return;
    isRescueDone = true;
    GamePlayUI::Instance()->OnRescueSuccessful();
    ScreenLinks::Deactivate(Owner());
}

void RescueGame::OnRewardedLoaded() {
    GemsOrVideo::RefreshVideoButton(BtnRescueWithAds.Get());
}

void RescueGame::OnCloseButtonPressed() {
    // A rescue already paid for is granted, not thrown away.
    if (payment_.IsPending() || !ButtonPress::GateOnly())
        return;
    isRescueDone = false;
    ButtonPress::Feedback();
    GamePlayUI::Instance()->OnGameOver();
    ScreenLinks::Deactivate(Owner());
}

}  // namespace Tessera
