/*
 * Holds the game id and advert placements of one network for Android and iOS, together with a test
 * switch and banner options. A visitor reaches the values through Visit, after which callers read
 * the Android set through the getters.
 */
#pragma once

#include <string>

#include "ads/BannerAdPosition.h"

namespace Tessera {

/// Identifiers of the Orrin network (asset "AdNetworkSettings/OrrinAdsSettings").
struct OrrinAdsSettings {
    std::string gameId_android;
    std::string bannerPlacement_android;
    std::string interstitialPlacement_android;
    std::string rewardedPlacement_android;
    std::string gameId_iOS;
    std::string bannerPlacement_iOS;
    std::string interstitialPlacement_iOS;
    std::string rewardedPlacement_iOS;
    // Test adverts are off unless the record is given a value that turns them on.
    bool enableTestAds = false;
    BannerAdPosition bannerAdPosition = BannerAdPosition::BOTTOM_CENTER;
    std::string bannerBGColor;

    // The id and placement getters return Android values. The iOS fields and bannerAdPosition are
    // available as plain members.
    const std::string& GetGameId() const { return gameId_android; }
    const std::string& GetBannerPlacement() const { return bannerPlacement_android; }
    const std::string& GetInterstitialPlacement() const { return interstitialPlacement_android; }
    const std::string& GetRewardedPlacement() const { return rewardedPlacement_android; }
    bool GetEnableTestAds() const { return enableTestAds; }
    const std::string& GetBannerBGColor() const { return bannerBGColor; }

    // The visitor is called once per field, in declaration order, with a reference it may write
    // through. Key and member must stay paired: a swapped pair of strings would compile and put
    // one placement's value in the other.
    template <class V>
    void Visit(V& v) {
        v("gameId_android", gameId_android);
        v("bannerPlacement_android", bannerPlacement_android);
        v("interstitialPlacement_android", interstitialPlacement_android);
        v("rewardedPlacement_android", rewardedPlacement_android);
        v("gameId_iOS", gameId_iOS);
        v("bannerPlacement_iOS", bannerPlacement_iOS);
        v("interstitialPlacement_iOS", interstitialPlacement_iOS);
        v("rewardedPlacement_iOS", rewardedPlacement_iOS);
        v("enableTestAds", enableTestAds);
        v("bannerAdPosition", bannerAdPosition);
        v("bannerBGColor", bannerBGColor);
    }
};

}  // namespace Tessera
