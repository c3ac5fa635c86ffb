#pragma once

#include "ads/InertAdHelper.h"
#include "ads/OrrinAdsSettings.h"

namespace Tessera {

/// Inert adapter: reads "AdNetworkSettings/OrrinAdsSettings" and shows nothing, although it
/// answers that interstitials and rewarded videos are available.
class OrrinAdsManager : public InertAdHelper<OrrinAdsSettings> {
public:
    OrrinAdsManager() : InertAdHelper("AdNetworkSettings/OrrinAdsSettings", true) {}
};

}  // namespace Tessera
