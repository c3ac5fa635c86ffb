#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/BaseBannerAdScript.h"
#include "platform/AdSdk.h"

namespace Tessera {

/// The banner worker over the advertising SDK: every show request replaces the banner on
/// screen with a freshly loaded one, so at most one banner exists.
class SdkBannerAdWorker : public BaseBannerAdScript {
public:
    static constexpr int kListenerKind = 1;
    static constexpr int kCarouselMilliseconds = 30000;

    static SdkBannerAdWorker* Instance();

    std::string AndroidBannerCodeId;
    std::string iOSBannerCodeId;
    std::shared_ptr<Engine::ExpressAd> banner;

    void showBanner() override { CreateAndLoadAd(false); }
    void hideBanner() override;
    void CreateAndLoadAd(bool needErrorTip);
    void Release();

    Engine::AdSlot BuildRequest() const;

    // The SDK's reports.
    void OnLoaded(std::vector<std::shared_ptr<Engine::ExpressAd>> ads);
    void OnDislikeSelected(const std::string& option);
};

}  // namespace Tessera
