/*
 * Carries the AppLovin network's key, advert identifiers and banner look as plain data, with one
 * set of identifiers per platform. AppLovinAdManager names the asset they come from. The getters
 * hand out the Android set, and Visit exposes the members by name.
 */
#pragma once

#include <string>

#include "ads/BannerAdPosition.h"

namespace Tessera {

/// Identifiers of the AppLovin network (asset "AdNetworkSettings/AppLovinAdsSettings").
struct AppLovinAdsSettings {
    std::string sdkKey_android;
    std::string bannerId_android;
    std::string interstitialId_android;
    std::string rewardedId_android;
    std::string sdkKey_iOS;
    std::string bannerId_iOS;
    std::string interstitialId_iOS;
    std::string rewardedId_iOS;
    BannerAdPosition bannerAdPosition = BannerAdPosition::BOTTOM_CENTER;
    std::string bannerBGColor;

    // Like the other getters, returns a reference into this object, which must outlive any caller
    // that keeps it.
    const std::string& GetSdkKey() const { return sdkKey_android; }
    const std::string& GetBannerId() const { return bannerId_android; }
    const std::string& GetInterstitialId() const { return interstitialId_android; }
    const std::string& GetRewardedId() const { return rewardedId_android; }
    const std::string& GetBannerBGColor() const { return bannerBGColor; }

    // The visitor receives the members themselves, not copies, so it can fill them as well as read
    // them.
    template <class V>
    void Visit(V& v) {
        v("sdkKey_android", sdkKey_android);
        v("bannerId_android", bannerId_android);
        v("interstitialId_android", interstitialId_android);
        v("rewardedId_android", rewardedId_android);
        v("sdkKey_iOS", sdkKey_iOS);
        v("bannerId_iOS", bannerId_iOS);
        v("interstitialId_iOS", interstitialId_iOS);
        v("rewardedId_iOS", rewardedId_iOS);
        v("bannerAdPosition", bannerAdPosition);
        v("bannerBGColor", bannerBGColor);
    }
};

}  // namespace Tessera
