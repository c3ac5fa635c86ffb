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
    /// When a finished game's interstitial plays: false, 0.5 s after the summary opens (over
    /// it); true, as the player leaves the summary (Replay or Home), after seeing the score.
    bool interstitialOnLeavingSummary = false;
    /// The first finished game (counted from 1) after which an interstitial may play.
    std::int32_t interstitialFirstGame = 1;
    /// After that game, at most one interstitial every this many finished games.
    std::int32_t interstitialEveryGames = 1;
    /// Whether the loading and failure toasts of rewarded videos appear only while the player
    /// waits for a video they asked for (false: also when a background load fails offline).
    bool toastsOnlyAfterRequest = false;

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
        v("delayBetweenIngerstitials", delayBetweenIngerstitials);
        v("rewardedAdsEnabled", rewardedAdsEnabled);
        v("interstitialOnLeavingSummary", interstitialOnLeavingSummary);
        v("interstitialFirstGame", interstitialFirstGame);
        v("interstitialEveryGames", interstitialEveryGames);
        v("toastsOnlyAfterRequest", toastsOnlyAfterRequest);
    }
};

}  // namespace Tessera
