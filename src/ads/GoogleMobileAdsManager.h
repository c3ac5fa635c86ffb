#pragma once

#include "ads/GoogleMobileAdsSettings.h"
#include "ads/InertAdHelper.h"

namespace Tessera {

/// Inert adapter: reads "AdNetworkSettings/GoogleMobileAdsSettings" and shows nothing.
class GoogleMobileAdsManager : public InertAdHelper<GoogleMobileAdsSettings> {
public:
    GoogleMobileAdsManager() : InertAdHelper("AdNetworkSettings/GoogleMobileAdsSettings", false) {}
};

}  // namespace Tessera
