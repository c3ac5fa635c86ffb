#include "session/GemsOrVideo.h"

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/ScreenLinks.h"
#include "shell/ButtonPress.h"

namespace Tessera {

int GemsOrVideo::Price() {
    return ProfileManager::Instance()->GetAppSettings().rescueGameGemsAmount;
}

void GemsOrVideo::ShowPrice(Engine::Text* priceLabel) {
    if (priceLabel != nullptr)
        priceLabel->SetText(std::to_string(Price()));
}

void GemsOrVideo::ShowCurrentPrice(Engine::Text* priceLabel) const {
    if (priceLabel != nullptr)
        priceLabel->SetText(std::to_string(CurrentPrice()));
}

void GemsOrVideo::Open(Engine::Text* priceLabel, std::function<void(const std::string&)> onRewarded,
                       std::function<void()> onLoaded) {
    ShowCurrentPrice(priceLabel);
    ScreenLinks::AttachRewardedEvents(&owner_, std::move(onRewarded), std::move(onLoaded));
    ScreenLinks::EnableCurrencyBalanceButton();
}

void GemsOrVideo::Close() {
    ScreenLinks::DetachRewardedEvents(&owner_);
    ScreenLinks::DisableCurrencyBalanceButton();
}

bool GemsOrVideo::TryPayWithGems(Engine::UIRect* gemsIcon, const char* callName,
                                 std::function<void()> apply, bool holdTouch) {
    if (pending_)
        return true;
    if (!CurrencyManager::Instance()->DeductGems(CurrentPrice()))
        return false;
    pending_ = true;
    if (holdTouch)
        ButtonPress::BlockTouch(kApplyDelay);
    if (gemsIcon != nullptr)
        ScreenLinks::PlayDeductGemsAnimation(gemsIcon->GetTransform().Position(),
                                             kSpendFlightDelay);
    owner_.Invoke(callName, kApplyDelay, std::move(apply));
    return true;
}

void GemsOrVideo::Settle() {
    pending_ = false;
    ButtonPress::BlockTouch(kTouchBlockAfterUse);
}

void GemsOrVideo::ShowShop() {
    ScreenLinks::ShowShop();
}

void GemsOrVideo::RefreshVideoButton(Engine::Button* button) {
    if (button == nullptr)
        return;
    const bool available = ScreenLinks::IsRewardedAvailable();
    button->SetInteractable(ScreenLinks::CanRequestRewarded());
    if (auto* group = button->GetComponent<Engine::UIGroup>())
        group->SetAlpha(available ? 1.0f : kDimmedOpacity);
}

void GemsOrVideo::RequestVideo(const std::string& tag) {
    if (ScreenLinks::CanRequestRewarded())
        ScreenLinks::ShowRewardedWithTag(tag);
}

}  // namespace Tessera
