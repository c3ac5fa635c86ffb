#include "session/ToolUseQueryScript.h"

#include "localization/LocalizationExtentions.h"
#include "platform/SceneObject.h"
#include "session/GamePlayUI.h"
#include "session/HintTool.h"
#include "shell/ButtonPress.h"
#include "shell/Screens.h"
#include "shell/UIExtentions.h"

namespace Tessera {

namespace {
constexpr const char* kUseToolWithGems = "UseToolWithGems";
}  // namespace

ToolUseQueryScript* ToolUseQueryScript::Open(ToolReason reason, std::function<void()> callBackFun) {
    Screens* controller = Screens::InstanceIfExists();
    Engine::SceneObject* dialog = controller == nullptr ? nullptr : controller->toolUseQuery.Get();
    auto* query = dialog == nullptr ? nullptr : dialog->GetComponent<ToolUseQueryScript>();
    if (query == nullptr)
        return nullptr;
    UIExtentions::Activate(dialog, true);
    query->SetToolReason(reason, std::move(callBackFun));
    return query;
}

void ToolUseQueryScript::OnCreated() {
    GemsOrVideo::ShowPrice(txtRescueGemAmount.Get());
}

void ToolUseQueryScript::OnEnabled() {
    GamePlayUI::Instance()->PauseGame();
    payment_.Open(
        txtRescueGemAmount.Get(), [this](const std::string& tag) { OnRewardedAdRewarded(tag); },
        [this] { OnRewardedLoaded(); });
    updateRewardButton();
}

void ToolUseQueryScript::OnDisabled() {
    payment_.Close();
    attemptedUseToolWithGems = false;
    if (GamePlayUI* game = GamePlayUI::InstanceIfExists())
        game->ResumeGame();
}

void ToolUseQueryScript::updateRewardButton() {
    GemsOrVideo::RefreshVideoButton(BtnRescueWithAds.Get());
}

void ToolUseQueryScript::SetToolReason(ToolReason reason, std::function<void()> callBackFun) {
    _callBackFunction = std::move(callBackFun);
    GamePlayUI* game = GamePlayUI::Instance();
    const char* title = nullptr;
    const char* content = nullptr;
    int uses = -1;
    int price = -1;
    switch (reason) {
        case ToolReason::ROTATE_SHAPE:
            title = ROTATE_SHAPE;
            content = ROTATE_SHAPE_CONTENT;
            uses = game->rotaionShapeRemainTime();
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
            toolVideoTag = ADVANCE_MODE_RESTART;
            break;
        case ToolReason::HINT: {
            title = HINT;
            content = HINT_CONTENT;
            HintTool* hint = HintTool::InstanceIfExists();
            uses = hint == nullptr ? 0 : hint->RemainingUses();
            price = HintTool::Price();
            toolVideoTag = HINT;
            break;
        }
        default:
            return;
    }
    payment_.SetPrice(price);
    payment_.ShowCurrentPrice(txtRescueGemAmount.Get());
    if (Engine::Text* text = txtTitle.Get())
        LocalizationExtentions::SetTextWithTag(*text, title);
    if (Engine::Text* text = txtContent.Get()) {
        if (uses >= 0)
            LocalizationExtentions::SetFormattedTextWithTag(*text, content, uses);
        else
            LocalizationExtentions::SetTextWithTag(*text, content);
    }
}

bool ToolUseQueryScript::TryPayWithGems() {
    // One payment per opening: a second press while the first is on its way pays nothing.
    return payment_.TryPayWithGems(
        gemsIcon.Get(), kUseToolWithGems, [this] { UseToolWithGems(); }, false);
}

void ToolUseQueryScript::OnContinueWithGemsButtonPressed() {
    if (!ButtonPress::Accept() || TryPayWithGems())
        return;
    attemptedUseToolWithGems = true;
    GemsOrVideo::ShowShop();
}

// Does nothing unless a gem press failed during this showing. The flag stays set after a success,
// but usePending keeps a repeated call from paying again during the delay.
void ToolUseQueryScript::ReattemptRescueWithGems() {
    if (attemptedUseToolWithGems)
        TryPayWithGems();
}

void ToolUseQueryScript::UseToolWithGems() {
    payment_.Settle();
    ApplyPurchase();
}

void ToolUseQueryScript::ApplyPurchase() {
    if (toolVideoTag == ROTATE_SHAPE)
        GamePlayUI::Instance()->onRotaionSuccessful();
    else if (toolVideoTag == CHANGE_SHAPE)
        GamePlayUI::Instance()->onChangeShapeSuccessful();
    else if (toolVideoTag == HINT) {
        if (HintTool* hint = HintTool::InstanceIfExists())
            hint->OnHintPaid();
    }
    UIExtentions::Deactivate(Owner());
    // Taken before it runs: the action may open this dialog again with a new one.
    std::function<void()> callback = std::move(_callBackFunction);
    _callBackFunction = nullptr;
    if (callback)
        callback();
}

void ToolUseQueryScript::OnContinueWithWatchVideoButtonPressed() {
    if (ButtonPress::Accept())
        GemsOrVideo::RequestVideo(toolVideoTag);
}

void ToolUseQueryScript::OnRewardedAdRewarded(const std::string& watchVidoTag) {
    // Another screen's reward, or one arriving while gems already pay for this purchase.
    if (watchVidoTag != toolVideoTag || payment_.IsPending())
        return;
    ApplyPurchase();
}

void ToolUseQueryScript::OnRewardedLoaded() {
    // An advert may finish loading while the dialog is open, so the button is brought up to date
    // without reopening it.
    updateRewardButton();
}

void ToolUseQueryScript::OnCloseButtonPressed() {
    // A purchase already paid for is applied, not thrown away.
    if (payment_.IsPending() || !ButtonPress::GateOnly())
        return;
    ButtonPress::Feedback();
    UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
