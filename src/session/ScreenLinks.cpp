#include "session/ScreenLinks.h"

#include "ads/AdManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "shell/Screens.h"
#include "shell/UIExtentions.h"

namespace Tessera {

void ScreenLinks::Activate(Engine::SceneObject* screen, bool addToStack) {
    UIExtentions::Activate(screen, addToStack);
}

void ScreenLinks::Deactivate(Engine::SceneObject* screen) {
    UIExtentions::Deactivate(screen);
}

// The shop goes on the screen stack. With no shop wired, the call logs a warning and leaves the
// screens as they are.
void ScreenLinks::ShowShop() {
    if (Engine::SceneObject* shop = Screens::Instance()->shopScreen.Get())
        Activate(shop, true);
    else
        Engine::Log::Warning("No shop screen to open");
}

void ScreenLinks::OpenHomeScreenFromGameOver() {
    Screens::Instance()->OpenHomeScreenFromGameOver();
}

// Only the flight is requested here; the balance is changed by the caller, as the gift bar does
// through CurrencyManager.
void ScreenLinks::PlayAddGemsAnimationAtPosition(Engine::Vector3 position, float delay) {
    Screens::Instance()->PlayAddGemsAnimationAtPosition(position, delay);
}

void ScreenLinks::PlayDeductGemsAnimation(Engine::Vector3 position, float delay) {
    Screens::Instance()->PlayDeductGemsAnimation(position, delay);
}

void ScreenLinks::EnableCurrencyBalanceButton() {
    Screens::Instance()->EnableCurrencyBalanceButton();
}

void ScreenLinks::DisableCurrencyBalanceButton() {
    // Screens close while the scene is torn down too; no controller is made for that.
    if (Screens* controller = Screens::InstanceIfExists())
        controller->DisableCurrencyBalanceButton();
}

void ScreenLinks::CheckForReviewAppPopupOnGameOver(int gameOverId) {
    Screens::Instance()->CheckForReviewAppPopupOnGameOver(gameOverId);
}

// Asking does not make a facade where the scene has none.
bool ScreenLinks::IsRewardedAvailable() {
    AdManager* ads = AdManager::InstanceIfExists();
    return ads != nullptr && ads->IsRewardedAvailable();
}

bool ScreenLinks::CanRequestRewarded() {
    const AdManager* ads = AdManager::InstanceIfExists();
    return ads != nullptr && ads->CanRequestRewarded();
}

// The tag names the purpose of the advert; listeners receive a string with the reward and can
// compare it with their own tag.
void ScreenLinks::ShowRewardedWithTag(const std::string& tag) {
    AdManager::Instance()->ShowRewardedWithTag(tag);
}

// Both listeners are filed under the same owner pointer, which serves as the key for removal.
// Callbacks that capture the owner must be detached before it goes away.
void ScreenLinks::AttachRewardedEvents(const void* owner,
                                       std::function<void(const std::string&)> onRewarded,
                                       std::function<void()> onLoaded) {
    AdManager::OnRewardedAdRewardedEvent.Attach(std::move(onRewarded), owner);
    AdManager::OnRewardedLoadedEvent.Attach(std::move(onLoaded), owner);
}

// Removes the listeners from both events, so one call undoes AttachRewardedEvents.
void ScreenLinks::DetachRewardedEvents(const void* owner) {
    AdManager::OnRewardedAdRewardedEvent.DetachOwner(owner);
    AdManager::OnRewardedLoadedEvent.DetachOwner(owner);
}

// Reads the setting alone; whether an advert is ready is a separate question for
// IsInterstitialAvailable.
bool ScreenLinks::ShowInterstitialOnGameOver() {
    return AdManager::Instance()->GetAdSettings().showInterstitialOnGameOver;
}

bool ScreenLinks::AdvertShowing() {
    const Screens* controller = Screens::InstanceIfExists();
    return controller != nullptr && controller->AdvertShowing();
}

bool ScreenLinks::InterstitialOnLeavingSummary() {
    return AdManager::Instance()->GetAdSettings().interstitialOnLeavingSummary;
}

bool ScreenLinks::InterstitialDueAfterGame(int finishedGames) {
    return AdManager::InterstitialDueAfterGame(AdManager::Instance()->GetAdSettings(),
                                               finishedGames);
}

bool ScreenLinks::IsInterstitialAvailable() {
    return AdManager::Instance()->IsInterstitialAvailable();
}

void ScreenLinks::ShowInterstitial() {
    AdManager::Instance()->ShowInterstitial();
}

}  // namespace Tessera
