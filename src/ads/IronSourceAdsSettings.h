/*
 * Holds the app ids and banner options of one network; Visit exposes them by asset key and
 * GetAppId answers with the Android id.
 */
#pragma once

#include <string>

#include "ads/BannerAdPosition.h"

namespace Tessera {

/// Identifiers of the IronSource network (asset "AdNetworkSettings/IronSourceAdsSettings").
struct IronSourceAdsSettings {
    std::string appId_android;
    std::string appId_iOS;
    // Used when a visitor leaves the field alone. There is no getter, so readers take the field
    // itself.
    BannerAdPosition bannerAdPosition = BannerAdPosition::BOTTOM_CENTER;
    std::string bannerBGColor;

    const std::string& GetAppId() const { return appId_android; }
    const std::string& GetBannerBGColor() const { return bannerBGColor; }

    // The keys are the field names, so renaming one means changing the asset too.
    template <class V>
    void Visit(V& v) {
        v("appId_android", appId_android);
        v("appId_iOS", appId_iOS);
        v("bannerAdPosition", bannerAdPosition);
        v("bannerBGColor", bannerBGColor);
    }
};

}  // namespace Tessera
