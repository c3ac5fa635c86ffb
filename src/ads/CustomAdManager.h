#pragma once

#include "ads/AdHelper.h"

namespace Tessera {

/// The adapter of the network selection Custom: hands every request to the worker rotation.
/// The rotation managers start themselves (AdInitAndCache, or their first use).
class CustomAdManager : public AdHelper {
public:
    void InitializeAdNetwork() override {}
    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitial() override;
    bool IsRewardedAvailable() override;
    /// Completes with the facade's reward event whatever the rotation's flag says: the
    /// rotation pays when it gives up while online.
    void ShowRewarded() override;
};

}  // namespace Tessera
