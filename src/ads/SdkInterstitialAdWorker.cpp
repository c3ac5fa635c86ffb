#include "ads/SdkInterstitialAdWorker.h"

#include "ads/SceneInstance.h"
#include "ads/SdkAdManager.h"
#include "ads/SdkDownloadLog.h"
#include "platform/Log.h"
#include "platform/Ref.h"

namespace Tessera {

namespace {

// The kind given at request time returns with the adverts, so OnLoaded can tell whether the answer
// belongs to this type of request.
class LoadListener final : public Engine::ExpressAdListener {
public:
    LoadListener(Engine::Ref<SdkInterstitialAdWorker> worker, int kind)
        : worker_(worker), kind_(kind) {}
    void OnError(int code, const std::string& message) override {
        if (SdkInterstitialAdWorker* w = worker_.Get())
            w->OnLoadError(code, message);
    }
    void OnExpressAdLoad(std::vector<std::shared_ptr<Engine::ExpressAd>> ads) override {
        if (SdkInterstitialAdWorker* w = worker_.Get())
            w->OnLoaded(kind_, std::move(ads));
    }

private:
    Engine::Ref<SdkInterstitialAdWorker> worker_;
    int kind_;
};

class InteractionListener final : public Engine::ExpressAdInteractionListener {
public:
    explicit InteractionListener(Engine::Ref<SdkInterstitialAdWorker> worker) : worker_(worker) {}
    void OnAdClicked() override { Engine::Log::Debug("ExpressInterstitialAd clicked"); }
    void OnAdShow() override {
        Engine::Log::Debug("ExpressInterstitialAd shown");
        if (SdkInterstitialAdWorker* w = worker_.Get())
            w->adSussOpenCallBack();
    }
    void OnRenderFail(int code, const std::string& message) override {
        Engine::Log::Debug("ExpressInterstitialAd render error " + std::to_string(code) + ": " +
                           message);
        if (SdkInterstitialAdWorker* w = worker_.Get())
            w->Release();
    }
    void OnRenderSuccess(float, float) override {
        Engine::Log::Debug("ExpressInterstitialAd rendered");
    }
    void OnAdClose() override {
        Engine::Log::Debug("ExpressInterstitialAd closed");
        if (SdkInterstitialAdWorker* w = worker_.Get()) {
            w->onScreen = false;
            w->CreateAndLoadAd(false);
        }
    }

private:
    Engine::Ref<SdkInterstitialAdWorker> worker_;
};

}  // namespace

SdkInterstitialAdWorker* SdkInterstitialAdWorker::Instance() {
    return SceneInstance<SdkInterstitialAdWorker>::Get();
}

Engine::AdSlot SdkInterstitialAdWorker::BuildRequest() const {
    Engine::AdSlot slot;
    slot.codeId = AndroidInterstitalCodeId;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.expressViewWidth = 350;
    slot.expressViewHeight = 0;
    slot.adCount = 1;
    return slot;
}

void SdkInterstitialAdWorker::CreateAndLoadAd(bool needErrorTip) {
    // A load would release the advert the player is looking at; its close loads the next.
    if (onScreen) {
        Engine::Log::Debug("OnExpressInterstitial--on screen, the next loads when it closes");
        return;
    }
    if (loadState() == LoadState::LOADING) {
        Engine::Log::Error("OnExpressInterstitial--LoadState.LOADING");
        return;
    }
    Release();
    BaseInterstitialAdScript::CreateAndLoadAd(needErrorTip);
    Engine::Log::Debug("OnExpressInterstitial--CreateAndLoadAd");
    Engine::AdNative* loader = SdkAdManager::getInstance()->GetAdNative();
    if (loader == nullptr) {
        OnLoadError(0, "no advertising SDK installed");
        return;
    }
    loader->LoadExpressInterstitialAd(BuildRequest(),
                                      std::make_shared<LoadListener>(this, kListenerKind));
}

void SdkInterstitialAdWorker::OnLoadError(int /*code*/, const std::string& message) {
    Engine::Log::Debug("onExpressInterstitialAdAdError: " + message);
    // Release comes first because it may set NONE, which would overwrite LOADFAIL if the order
    // were reversed.
    Release();
    SetLoadState(LoadState::LOADFAIL);
    StopLoadingTimer();
}

void SdkInterstitialAdWorker::OnLoaded(int kind,
                                       std::vector<std::shared_ptr<Engine::ExpressAd>> ads) {
    Engine::Log::Debug("OnExpressInterstitialAdLoad");
    if (kind != kListenerKind || ads.empty() || !ads.front())
        return;
    // An advert still held is destroyed before its replacement is stored. LOADSUCC is set after
    // this call for the same reason as LOADFAIL above.
    Release();
    mExpressInterstitialAd = ads.front();
    SetLoadState(LoadState::LOADSUCC);
    StopLoadingTimer();
}

bool SdkInterstitialAdWorker::isAdReady() {
    if (onScreen)
        return false;
    if (alreadyShow)
        Release();
    return mExpressInterstitialAd != nullptr;
}

void SdkInterstitialAdWorker::Release() {
    if (!mExpressInterstitialAd)
        return;
    alreadyShow = false;
    onScreen = false;
    SetLoadState(LoadState::NONE);
    StopLoadingTimer();
    std::shared_ptr<Engine::ExpressAd> ad = std::move(mExpressInterstitialAd);
    mExpressInterstitialAd.reset();
    ad->Destroy();
}

void SdkInterstitialAdWorker::showAd() {
    if (!mExpressInterstitialAd) {
        Engine::Log::Debug("ExpressInterstitialAd: nothing to show");
        return;
    }
    auto interaction = std::make_shared<InteractionListener>(this);
    mExpressInterstitialAd->SetDownloadListener(std::make_shared<SdkDownloadLog>());
    Engine::Log::Debug("ExpressInterstitialAd ShowExpressInterstitialAd");
    alreadyShow = true;
    onScreen = true;
    std::shared_ptr<Engine::ExpressAd> ad = mExpressInterstitialAd;
    ad->ShowExpressAd(interaction);
}

}  // namespace Tessera
