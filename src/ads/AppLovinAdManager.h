#pragma once

#include "ads/AppLovinAdsSettings.h"
#include "ads/InertAdHelper.h"

namespace Tessera {

/// Inert adapter: reads "AdNetworkSettings/AppLovinAdsSettings" and shows nothing.
class AppLovinAdManager : public InertAdHelper<AppLovinAdsSettings> {
public:
    AppLovinAdManager() : InertAdHelper("AdNetworkSettings/AppLovinAdsSettings", false) {}
};

}  // namespace Tessera
