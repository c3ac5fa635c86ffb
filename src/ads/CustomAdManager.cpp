/*
 * Forwards the facade's advert requests to three rotation managers, one each for banners,
 * interstitials and rewarded videos, and reports completed interstitial and rewarded requests back
 * to the facade.
 */
#include "ads/CustomAdManager.h"

#include "ads/AdManagement.h"
#include "ads/AdManager.h"
#include "ads/BannerAdAdManagement.h"
#include "ads/InterialAdManagement.h"

namespace Tessera {

void CustomAdManager::ShowBanner() {
    BannerAdAdManagement::getInstance()->showBanner();
}

void CustomAdManager::HideBanner() {
    BannerAdAdManagement::getInstance()->hideBanner();
}

bool CustomAdManager::IsInterstitialAvailable() {
    return InterialAdManagement::getInstance()->isInterstitialAvailable();
}

void CustomAdManager::ShowInterstitial() {
    // Whatever the flag says, completion is reported as a close, which starts the facade's
    // interval before the next interstitial.
    InterialAdManagement::getInstance()->UserChoseToWatchAd("ShowInterstitial", [](bool) {
        if (AdManager* facade = AdManager::InstanceIfExists())
            facade->OnInterstitialClosed();
    });
}

bool CustomAdManager::IsRewardedAvailable() {
    return AdManagement::getInstance()->isRewardedAvailable();
}

void CustomAdManager::ShowRewarded() {
    // The text is a fixed label; the tag sent with the reward event is the one the facade keeps.
    AdManagement::getInstance()->UserChoseToWatchAd("ShowRewarded", [](bool, std::string) {
        if (AdManager* facade = AdManager::InstanceIfExists())
            facade->OnRewardedAdRewarded();
    });
}

}  // namespace Tessera
