/*
 * Keeps the app and advert ids of one network for Android and iOS, with the banner options, as a
 * plain record. Visit hands the fields to a visitor under their asset keys, and the getters answer
 * from the Android set.
 */
#pragma once

#include <string>

#include "ads/BannerAdPosition.h"

namespace Tessera {

/// Identifiers of the Google Mobile Ads network (asset
/// "AdNetworkSettings/GoogleMobileAdsSettings").
struct GoogleMobileAdsSettings {
    std::string appId_android;
    std::string bannerId_android;
    std::string interstitialId_android;
    std::string rewardedId_android;
    std::string appId_iOS;
    std::string bannerId_iOS;
    std::string interstitialId_iOS;
    std::string rewardedId_iOS;
    // Stays false unless a visitor or a caller writes it; the strings, by contrast, start empty.
    bool tagForChildTreatment = false;
    BannerAdPosition bannerAdPosition = BannerAdPosition::BOTTOM_CENTER;
    std::string bannerBGColor;

    // The id getters read the Android fields only. The iOS ids and bannerAdPosition have no getter
    // and are reached directly or through Visit.
    const std::string& GetAppId() const { return appId_android; }
    const std::string& GetBannerId() const { return bannerId_android; }
    const std::string& GetInterstitialId() const { return interstitialId_android; }
    const std::string& GetRewardedId() const { return rewardedId_android; }
    bool GetTagForChildTreatment() const { return tagForChildTreatment; }
    const std::string& GetBannerBGColor() const { return bannerBGColor; }

    // Fields go out by non-const reference, so the same function can serve a visitor that fills
    // the record and one that reads it. A new field needs its own line here, or visitors will not
    // see it.
    template <class V>
    void Visit(V& v) {
        v("appId_android", appId_android);
        v("bannerId_android", bannerId_android);
        v("interstitialId_android", interstitialId_android);
        v("rewardedId_android", rewardedId_android);
        v("appId_iOS", appId_iOS);
        v("bannerId_iOS", bannerId_iOS);
        v("interstitialId_iOS", interstitialId_iOS);
        v("rewardedId_iOS", rewardedId_iOS);
        v("tagForChildTreatment", tagForChildTreatment);
        v("bannerAdPosition", bannerAdPosition);
        v("bannerBGColor", bannerBGColor);
    }
};

}  // namespace Tessera
