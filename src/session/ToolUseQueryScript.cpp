/*
 * Runs the dialog that sells a tool use or an Advance mode entry for gems or a rewarded advert.
 * SetToolReason stores the texts' choice, the tag and the action to run; both ways of paying then
 * meet in ApplyPurchase. With gems there is a delay between the deduction and the use, and
 * usePending marks it so that nothing is paid twice or dropped. Showing the dialog pauses the game
 * and hiding it resumes the game, however it was closed.
 */
#include "session/ToolUseQueryScript.h"

#include "ads/AdManager.h"
#include "localization/LocalizationExtentions.h"
#include "platform/SceneObject.h"
#include "platform/UIGroup.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/GamePlayUI.h"
#include "shell/InputManager.h"
#include "shell/Screens.h"
#include "shell/UIExtentions.h"
#include "shell/UIFeedback.h"

namespace Tessera {

namespace {
constexpr const char* kUseToolWithGems = "UseToolWithGems";
constexpr float kGate = 0.25f;

// The press handlers ask this before they act, and a press that fails it is ignored without any
// feedback.
bool GateOpen() {
    return InputManager::Instance()->canInput(kGate, true);
}
}  // namespace

// Read from the settings on every call, so the label and the deduction draw on the same amount,
// the one named for the rescue.
int ToolUseQueryScript::Price() {
    return ProfileManager::Instance()->GetAppSettings().rescueGameGemsAmount;
}

void ToolUseQueryScript::OnCreated() {
    if (Engine::Text* price = txtRescueGemAmount.Get())
        price->SetText(std::to_string(Price()));
}

void ToolUseQueryScript::OnEnabled() {
    // The price label may be wired after creation; it is filled again on every showing.
    if (Engine::Text* price = txtRescueGemAmount.Get())
        price->SetText(std::to_string(Price()));
    // Balanced by ResumeGame in OnDisabled.
    GamePlayUI::Instance()->PauseGame();
    AdManager::OnRewardedAdRewardedEvent.Attach(
        [this](const std::string& tag) { OnRewardedAdRewarded(tag); }, this);
    AdManager::OnRewardedLoadedEvent.Attach([this] { OnRewardedLoaded(); }, this);
    if (Screens* controller = Screens::InstanceIfExists())
        controller->EnableCurrencyBalanceButton();
    updateRewardButton();
}

void ToolUseQueryScript::OnDisabled() {
    AdManager::OnRewardedAdRewardedEvent.DetachOwner(this);
    AdManager::OnRewardedLoadedEvent.DetachOwner(this);
    // The wish to pay ends with this showing, so a later ReattemptRescueWithGems does not spend
    // gems for a closed dialog.
    attemptedUseToolWithGems = false;
    if (Screens* controller = Screens::InstanceIfExists())
        controller->DisableCurrencyBalanceButton();
    if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
        game->ResumeGame();
}

void ToolUseQueryScript::updateRewardButton() {
    Engine::Button* button = BtnRescueWithAds.Get();
    if (button == nullptr)
        return;
    AdManager* ads = AdManager::Instance();
    const bool available = ads->IsRewardedAvailable();
    // Pressing and brightness follow different questions: when an advert may be requested but none
    // is ready, the button works yet looks dimmed.
    button->SetInteractable(ads->CanRequestRewarded());
    if (auto* group = button->GetComponent<Engine::UIGroup>())
        group->SetAlpha(available ? 1.0f : kDimmedOpacity);
}

void ToolUseQueryScript::SetToolReason(ToolReason reason, std::function<void()> callBackFun) {
    _callBackFunction = std::move(callBackFun);
    GamePlayUI* game = GamePlayUI::Instance();
    const char* title = nullptr;
    const char* content = nullptr;
    // Stays -1 for the Advance cases, whose text carries no number. A count of 0 is still put into
    // the text.
    int uses = -1;
    switch (reason) {
        case ToolReason::ROTATE_SHAPE:
            title = ROTATE_SHAPE;
            content = ROTATE_SHAPE_CONTENT;
            uses = game->rotaionShapeRemainTime();
            // The tag does double duty: it is sent with the advert request and tells ApplyPurchase
            // which tool to credit.
            toolVideoTag = ROTATE_SHAPE;
            break;
        case ToolReason::CHANGE_SHAPE:
            title = CHANGE_SHAPE;
            content = CHANGE_SHAPE_CONTENT;
            uses = game->chageShapeRemainTime();
            toolVideoTag = CHANGE_SHAPE;
            break;
        case ToolReason::ADVANCE_HOME_MODE:
            title = ADVANCE_MODE;
            content = ADVANCE_MODE_CONTENT;
            toolVideoTag = ADVANCE_MODE;
            break;
        case ToolReason::ADVANCE_MODE_RESTART:
            title = ADVANCE_MODE;
            content = ADVANCE_MODE_CONTENT;
            // Same texts as the home entry but a tag of its own, so a reward for one is not taken
            // for the other.
            toolVideoTag = ADVANCE_MODE_RESTART;
            break;
        default:
            return;
    }
    if (Engine::Text* text = txtTitle.Get())
        LocalizationExtentions::SetTextWithTag(*text, title);
    if (Engine::Text* text = txtContent.Get()) {
        if (uses >= 0)
            LocalizationExtentions::SetFormattedTextWithTag(*text, content, uses);
        else
            LocalizationExtentions::SetTextWithTag(*text, content);
    }
}

// True means the purchase is paid for, now or by an earlier press; false means the gems could not
// be deducted and nothing has changed.
bool ToolUseQueryScript::TryPayWithGems() {
    // One payment per opening: a second press while the first is on its way pays nothing.
    if (usePending)
        return true;
    if (!CurrencyManager::Instance()->DeductGems(Price()))
        return false;
    usePending = true;
    if (Engine::UIRect* icon = gemsIcon.Get()) {
        if (Screens* controller = Screens::InstanceIfExists())
            controller->PlayDeductGemsAnimation(icon->GetTransform().Position(), kSpendFlightDelay);
    }
    // The gems are already gone here; the use follows after kApplyDelay, while the flight plays.
    Invoke(kUseToolWithGems, kApplyDelay, [this] { UseToolWithGems(); });
    return true;
}

void ToolUseQueryScript::OnContinueWithGemsButtonPressed() {
    if (!GateOpen())
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    if (TryPayWithGems())
        return;
    // Remembered so that ReattemptRescueWithGems can finish the purchase once the shop has
    // supplied gems.
    attemptedUseToolWithGems = true;
    if (Screens* controller = Screens::InstanceIfExists())
        UIExtentions::Activate(controller->shopScreen.Get(), true);
}

// Does nothing unless a gem press failed during this showing. The flag stays set after a success,
// but usePending keeps a repeated call from paying again during the delay.
void ToolUseQueryScript::ReattemptRescueWithGems() {
    if (attemptedUseToolWithGems)
        TryPayWithGems();
}

void ToolUseQueryScript::UseToolWithGems() {
    // Cleared before ApplyPurchase, whose callback may open the dialog again; left set, the next
    // gem press would count as paid without a deduction.
    usePending = false;
    InputManager::Instance()->DisableTouchForDelay(kTouchBlockAfterUse);
    ApplyPurchase();
}

// Credits the tool, closes the dialog, then runs the stored action. The Advance tags match neither
// branch, so their whole effect lies in that action.
void ToolUseQueryScript::ApplyPurchase() {
    if (toolVideoTag == ROTATE_SHAPE)
        GamePlayUI::Instance()->onRotaionSuccessful();
    else if (toolVideoTag == CHANGE_SHAPE)
        GamePlayUI::Instance()->onChangeShapeSuccessful();
    UIExtentions::Deactivate(Owner());
    // Taken before it runs: the action may open this dialog again with a new one.
    std::function<void()> callback = std::move(_callBackFunction);
    // A moved-from std::function may hold anything, so it is emptied explicitly and the action
    // cannot run a second time.
    _callBackFunction = nullptr;
    if (callback)
        callback();
}

void ToolUseQueryScript::OnContinueWithWatchVideoButtonPressed() {
    if (!GateOpen())
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    AdManager* ads = AdManager::Instance();
    // Nothing is granted here; the use is applied when the reward event comes back with the same
    // tag.
    if (ads->CanRequestRewarded())
        ads->ShowRewardedWithTag(toolVideoTag);
}

void ToolUseQueryScript::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    // Another screen's reward, or one arriving while gems already pay for this purchase.
    if (watchVidoTag != toolVideoTag || usePending)
        return;
    // No gems were spent on this route, so the use is applied at once, without the delay.
    ApplyPurchase();
}

void ToolUseQueryScript::OnRewardedLoaded() {
    // An advert may finish loading while the dialog is open, so the button is brought up to date
    // without reopening it.
    updateRewardButton();
}

void ToolUseQueryScript::OnCloseButtonPressed() {
    // A purchase already paid for is applied, not thrown away.
    if (usePending || !GateOpen())
        return;
    UIFeedback::Instance()->PlayButtonPressEffect();
    // Closing runs no stored action and credits no tool; OnDisabled takes care of resuming the
    // game.
    UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
