#pragma once

#include <memory>
#include <string>

#include "ads/BaseInterstitialAdScript.h"
#include "platform/AdSdk.h"

namespace Tessera {

/// The interstitial worker over the advertising SDK (template-rendered interstitials). A shown
/// advert is released at the next readiness check, so it is never shown twice, but not while
/// it is still on screen: until it closes (or fails to render) it is not ready and nothing
/// loads over it.
class SdkInterstitialAdWorker : public BaseInterstitialAdScript {
public:
    static constexpr int kListenerKind = 2;

    static SdkInterstitialAdWorker* Instance();

    std::string AndroidInterstitalCodeId;
    std::string iOSInterstitalCodeId;
    std::shared_ptr<Engine::ExpressAd> mExpressInterstitialAd;
    bool alreadyShow = false;
    /// Shown and neither closed nor failed yet.
    bool onScreen = false;

    void CreateAndLoadAd(bool needErrorTip) override;
    bool isAdReady() override;
    void showAd() override;
    /// Releases the held advert (destroyed through the SDK).
    void Release();

    Engine::AdSlot BuildRequest() const;

    // The SDK's reports.
    void OnLoadError(int code, const std::string& message);
    void OnLoaded(int kind, std::vector<std::shared_ptr<Engine::ExpressAd>> ads);
};

}  // namespace Tessera
