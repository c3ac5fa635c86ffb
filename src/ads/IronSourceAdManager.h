#pragma once

#include "ads/InertAdHelper.h"
#include "ads/IronSourceAdsSettings.h"

namespace Tessera {

/// Inert adapter: reads "AdNetworkSettings/IronSourceAdsSettings" and shows nothing.
class IronSourceAdManager : public InertAdHelper<IronSourceAdsSettings> {
public:
    IronSourceAdManager() : InertAdHelper("AdNetworkSettings/IronSourceAdsSettings", false) {}
};

}  // namespace Tessera
