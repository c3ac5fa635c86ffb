/*
 * Runs the rescue offer over a paused game. Gems and the rewarded advert both end in
 * OnRescueSuccessful followed by deactivation, while the close button goes to OnGameOver. Two
 * flags keep these paths apart: rescuePending covers the time between payment and grant, and
 * isRescueDone tells OnDisabled whether to resume the game.
 */
#include "session/RescueGame.h"

#include "localization/LocalizationManager.h"
#include "platform/Scene.h"
#include "platform/UIGroup.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "session/InGameMessage.h"
#include "session/ScreenLinks.h"
#include "shell/InputManager.h"
#include "shell/UIFeedback.h"

namespace Tessera {

namespace {
constexpr const char* kResume = "ResumeGameWithRescue";
constexpr float kGate = 0.25f;

bool GateOpen() {
    return InputManager::Instance()->canInput(kGate, true);
}
}  // namespace

RescueGame* RescueGame::Screen() {
    Engine::Scene* scene = Engine::Scene::Current();
    // The argument makes the search include a hidden screen.
    return scene == nullptr ? nullptr : scene->FindComponent<RescueGame>(true);
}

int RescueGame::Price() {
    return ProfileManager::Instance()->GetAppSettings().rescueGameGemsAmount;
}

void RescueGame::OnCreated() {
    if (Engine::Text* price = txtRescueGemAmount.Get())
        price->SetText(std::to_string(Price()));
}

void RescueGame::OnEnabled() {
    // The price label may be wired after creation; it is filled again on every showing.
    if (Engine::Text* price = txtRescueGemAmount.Get())
        price->SetText(std::to_string(Price()));
    GamePlayUI::Instance()->PauseGame();
    ScreenLinks::AttachRewardedEvents(
        this, [this](const std::string& tag) { OnRewardedAdRewarded(tag); },
        [this] { OnRewardedLoaded(); });
    ScreenLinks::EnableCurrencyBalanceButton();
    RefreshAdButton();
}

void RescueGame::OnDisabled() {
    ScreenLinks::DetachRewardedEvents(this);
    attemptedRescueWithGems = false;
    ScreenLinks::DisableCurrencyBalanceButton();
    // Only a granted rescue resumes play; after a decline the game stays paused behind the game
    // over.
    if (isRescueDone)
        GamePlayUI::Instance()->ResumeGame();
    // Cleared for the next showing, and only after the check above has used it.
    isRescueDone = false;
}

void RescueGame::RefreshAdButton() {
    Engine::Button* button = BtnRescueWithAds.Get();
    if (button == nullptr)
        return;
    const bool available = ScreenLinks::IsRewardedAvailable();
    // Being pressable and looking available are separate: while an advert can be requested but is
    // not available yet, the button is dimmed but still works.
    button->SetInteractable(ScreenLinks::CanRequestRewarded());
    if (auto* group = button->GetComponent<Engine::UIGroup>())
        group->SetAlpha(available ? 1.0f : kDimmedOpacity);
}

void RescueGame::SetRescueReason(GameOverReason reason) {
    const std::string key = InGameMessage::ReasonKey(reason);
    Engine::Text* title = txtTitle.Get();
    if (key.empty() || title == nullptr)
        return;
    title->SetText(LocalizationManager::Instance()->GetTextWithTag(key));
}

bool RescueGame::TryPayWithGems() {
    // One payment per rescue: a second press while the first is on its way pays nothing.
    if (rescuePending || isRescueDone)
        return true;
    if (!CurrencyManager::Instance()->DeductGems(Price()))
        return false;
    // Set only once the gems are taken; from here the advert reward and the close button are
    // ignored until the grant.
    rescuePending = true;
    // Nothing may close the screen or pay again before the rescue is granted.
    InputManager::Instance()->DisableTouchForDelay(kResumeDelay);
    if (Engine::UIRect* icon = gemsIcon.Get())
        ScreenLinks::PlayDeductGemsAnimation(icon->GetTransform().Position(), kSpendFlightDelay);
    Invoke(kResume, kResumeDelay, [this] { ResumeGameWithRescue(); });
    return true;
}

void RescueGame::OnContinueWithGemsButtonPressed() {
    if (!GateOpen())
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    if (!TryPayWithGems()) {
        // Marked before the shop opens, so ReattemptRescueWithGems knows there is a refused
        // payment to retry.
        attemptedRescueWithGems = true;
        ScreenLinks::ShowShop();
    }
}

void RescueGame::ReattemptRescueWithGems() {
    // A retry that fails again leaves the mark set and does not reopen the shop, so a later call
    // can try once more.
    if (attemptedRescueWithGems)
        TryPayWithGems();
}

void RescueGame::OnContinueWithWatchVideoButtonPressed() {
    if (!GateOpen())
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    ShowRewardedToRescue();
}

void RescueGame::ShowRewardedToRescue() {
    if (ScreenLinks::CanRequestRewarded())
        ScreenLinks::ShowRewardedWithTag(rescueVideoTag);
}

void RescueGame::ResumeGameWithRescue() {
    rescuePending = false;
    // Must be set before Deactivate, because OnDisabled reads it to decide whether the game
    // resumes.
    isRescueDone = true;
    InputManager::Instance()->DisableTouchForDelay(kTouchBlockAfterRescue);
    GamePlayUI::Instance()->OnRescueSuccessful();
    ScreenLinks::Deactivate(Owner());
}

void RescueGame::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    // Rewards for other tags are not meant for this screen, and a rescue already granted or paid
    // for must not be granted twice.
    if (watchVidoTag != rescueVideoTag || isRescueDone || rescuePending)
        return;
    isRescueDone = true;
    GamePlayUI::Instance()->OnRescueSuccessful();
    ScreenLinks::Deactivate(Owner());
}

void RescueGame::OnRewardedLoaded() {
    RefreshAdButton();
}

void RescueGame::OnCloseButtonPressed() {
    // A rescue already paid for is granted, not thrown away.
    if (rescuePending || !GateOpen())
        return;
    // Keeps OnDisabled from resuming a game that is about to be over.
    isRescueDone = false;
    UIFeedback::Instance()->PlayButtonPressEffect();
    GamePlayUI::Instance()->OnGameOver();
    ScreenLinks::Deactivate(Owner());
}

}  // namespace Tessera
