#pragma once

namespace Tessera {

/// An advert network adapter behind the facade. Adapters report outcomes through the facade's
/// handlers (AdManager::OnRewardedAdRewarded() and the rest), on the main thread.
class AdHelper {
public:
    virtual ~AdHelper() = default;
    virtual void InitializeAdNetwork() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowRewarded() = 0;
};

}  // namespace Tessera
