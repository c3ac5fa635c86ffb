/*
 * Keeps the watch-video entry in step with the adverts while the screen is enabled, and shows the
 * currency balance for the same time. The rewarded loaded and closed events both lead to
 * UpdateShopScreen, which reads the present state afresh instead of relying on what the event
 * reported.
 */
#include "ui/ShopScreen.h"

#include <string>

#include "ads/AdManager.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"
#include "ui/UIText.h"

namespace Tessera {

void ShopScreen::OnEnabled() {
    UIController::Instance()->EnableCurrencyBalanceButton();
    AdManager::OnRewardedLoadedEvent.Attach([this] { UpdateShopScreen(); }, this);
    AdManager::OnRewardedClosedEvent.Attach([this] { UpdateShopScreen(); }, this);
    // Events raised while the screen was disabled were not received, so the state is read once
    // here.
    UpdateShopScreen();
}

void ShopScreen::OnDisabled() {
    // The controller may already be gone when this runs, so it is not fetched through Instance().
    // The delayed call is scheduled on the controller because this component is just being
    // disabled.
    if (UIController* controller = UIController::InstanceIfExists()) {
        controller->Invoke("DisableCurrencyBalanceButton", 0.1,
                           [controller] { controller->DisableCurrencyBalanceButton(); });
    }
    AdManager::OnRewardedLoadedEvent.DetachOwner(this);
    AdManager::OnRewardedClosedEvent.DetachOwner(this);
}

void ShopScreen::UpdateShopScreen() {
    if (txtWatchVideoReward) {
        const int reward = ProfileManager::Instance()->GetAppSettings().watchVideoRewardAmount;
        txtWatchVideoReward->SetText(UIText::Format("txtGems_FR", std::to_string(reward)));
    }
    if (btnWatchVideo) {
        AdManager* ads = AdManager::Instance();
        const bool ready = ads->IsRewardedAvailable();
        btnWatchVideo->SetAlpha(ready ? 1.0f : 0.5f);
        btnWatchVideo->SetInteractable(ads->CanRequestRewarded());
    }
}

void ShopScreen::OnGetFreeGemsButtonPressed() {
    if (ButtonPress::Accept())
        AdManager::Instance()->ShowRewardedWithTag(kFreeGemsTag);
}

void ShopScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
