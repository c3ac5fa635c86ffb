/*
 * Holds the advertising switches as plain data with defaults and lets a visitor walk them by name.
 * The facade keeps them once loaded: its readiness test reads adsEnabled, and the periodic banner
 * refresh reads adsEnabled together with bannerAdsEnabled.
 */
#pragma once

#include <cstdint>

#include "ads/AdNetworkSelection.h"
#include "ads/ConsentSelection.h"

namespace Tessera {

/// The advertising switches (asset "AdSettings"). Members keep these values where the asset
/// is silent.
struct AdSettings {
    bool enableConsent = true;
    ConsentSelection consentSelection = ConsentSelection::RequiredAll;
    bool adsEnabled = true;
    AdNetworkSelection selectedAdNetwork = AdNetworkSelection::OrrinAds;
    bool bannerAdsEnabled = true;
    bool showBannerOnLoad = true;
    bool interstitialAdsEnabled = true;
    bool showInterstitialOnGameOver = true;
    /// Seconds of game time between two interstitials.
    std::int32_t delayBetweenIngerstitials = 0;
    bool rewardedAdsEnabled = true;

    template <class V>
    void Visit(V& v) {
        v("enableConsent", enableConsent);
        v("consentSelection", consentSelection);
        v("adsEnabled", adsEnabled);
        v("selectedAdNetwork", selectedAdNetwork);
        v("bannerAdsEnabled", bannerAdsEnabled);
        v("showBannerOnLoad", showBannerOnLoad);
        v("interstitialAdsEnabled", interstitialAdsEnabled);
        v("showInterstitialOnGameOver", showInterstitialOnGameOver);
        // Key and asset must agree on this spelling: a key the asset lacks leaves the delay at its
        // default of 0.
        v("delayBetweenIngerstitials", delayBetweenIngerstitials);
        v("rewardedAdsEnabled", rewardedAdsEnabled);
    }
};

}  // namespace Tessera
