/*
 * Loads and shows a single banner through the advertising SDK. A show request destroys the held
 * banner, builds a slot and asks the shared loader for an advert; LoadListener carries the answer
 * to OnLoaded, which stores the banner and displays it. Selecting a dislike option or hiding the
 * banner ends in Release, the one place where it is destroyed.
 */
#include "ads/SdkBannerAdWorker.h"

#include "ads/SceneInstance.h"
#include "ads/SdkAdManager.h"
#include "ads/SdkDownloadLog.h"
#include "platform/Log.h"
#include "platform/Ref.h"

namespace Tessera {

namespace {

std::string Kind() {
    return std::to_string(SdkBannerAdWorker::kListenerKind);
}

// Carries the SDK's answer back to the worker. It holds a Ref and tests it at delivery, because
// the answer may come after the worker has gone; the adverts are then dropped.
class LoadListener final : public Engine::ExpressAdListener {
public:
    explicit LoadListener(Engine::Ref<SdkBannerAdWorker> worker) : worker_(worker) {}
    // No retry: the next show request or refresh tries again.
    void OnError(int /*code*/, const std::string& message) override {
        Engine::Log::Error("onExpressAdError: " + message);
    }
    void OnExpressAdLoad(std::vector<std::shared_ptr<Engine::ExpressAd>> ads) override {
        if (SdkBannerAdWorker* w = worker_.Get())
            w->OnLoaded(std::move(ads));
    }

private:
    Engine::Ref<SdkBannerAdWorker> worker_;
};

// These reports are only logged and leave the held banner as it is.
class InteractionListener final : public Engine::ExpressAdInteractionListener {
public:
    void OnAdClicked() override { Engine::Log::Debug("express OnAdClicked,type:" + Kind()); }
    void OnAdShow() override { Engine::Log::Debug("express OnAdShow,type:" + Kind()); }
    void OnRenderFail(int, const std::string&) override {
        Engine::Log::Debug("express OnRenderFail,type:" + Kind());
    }
    void OnRenderSuccess(float, float) override {
        Engine::Log::Debug("express OnRenderSuccess,type:" + Kind());
    }
    void OnAdClose() override { Engine::Log::Debug("express OnAdClose,type:" + Kind()); }
};

class DislikeListener final : public Engine::ExpressAdDislikeListener {
public:
    explicit DislikeListener(Engine::Ref<SdkBannerAdWorker> worker) : worker_(worker) {}
    void OnCancel() override { Engine::Log::Debug("express dislike OnCancel"); }
    void OnRefuse() override { Engine::Log::Debug("express dislike OnRefuse"); }
    // Only a chosen option removes the banner; cancelling or refusing the dialog leaves it on
    // screen.
    void OnSelected(int /*index*/, const std::string& option) override {
        if (SdkBannerAdWorker* w = worker_.Get())
            w->OnDislikeSelected(option);
    }

private:
    Engine::Ref<SdkBannerAdWorker> worker_;
};

}  // namespace

SdkBannerAdWorker* SdkBannerAdWorker::Instance() {
    return SceneInstance<SdkBannerAdWorker>::Get();
}

// One advert is requested, which is why OnLoaded looks only at the front of the list. The view is
// 320 wide and 50 high, apart from the 1080 by 1920 image size.
Engine::AdSlot SdkBannerAdWorker::BuildRequest() const {
    Engine::AdSlot slot;
    slot.codeId = AndroidBannerCodeId;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.expressViewWidth = 320;
    slot.expressViewHeight = 50;
    slot.adCount = 1;
    slot.orientation = Engine::AdSlot::Orientation::Horizontal;
    return slot;
}

void SdkBannerAdWorker::Release() {
    if (!banner)
        return;
    // The member is emptied before Destroy runs, so a report that leads back into Release during
    // the call finds no banner and returns, and nothing is destroyed twice.
    std::shared_ptr<Engine::ExpressAd> held = std::move(banner);
    banner.reset();
    held->Destroy();
}

void SdkBannerAdWorker::CreateAndLoadAd(bool /*needErrorTip*/) {
    // The old banner goes before the new one is requested, so none is held between the request and
    // its answer, or after a failed load.
    Release();
    const Engine::AdSlot slot = BuildRequest();
    Engine::Log::Debug("SetExpressViewAcceptedSize:50");
    Engine::AdNative* loader = SdkAdManager::getInstance()->GetAdNative();
    if (loader == nullptr) {
        Engine::Log::Error("onExpressAdError: no advertising SDK installed");
        return;
    }
    loader->LoadExpressBannerAd(slot, std::make_shared<LoadListener>(this));
}

void SdkBannerAdWorker::OnLoaded(std::vector<std::shared_ptr<Engine::ExpressAd>> ads) {
    Engine::Log::Debug("OnExpressAdLoad");
    // Two show requests in flight would otherwise leave two banners up.
    Release();
    // An empty list, or a null first entry, leaves banner null and ends in the error log below.
    if (!ads.empty())
        banner = ads.front();
    if (!banner) {
        Engine::Log::Error("express banner: nothing to show");
        return;
    }
    // The interval is in milliseconds: 30000 gives 30 seconds between slides.
    banner->SetSlideIntervalTime(kCarouselMilliseconds);
    banner->SetDownloadListener(std::make_shared<SdkDownloadLog>());
    // The local copy keeps the advert alive through ShowExpressAd, even if a report made during
    // the call releases the member.
    std::shared_ptr<Engine::ExpressAd> shown = banner;
    shown->ShowExpressAd(std::make_shared<InteractionListener>(),
                         std::make_shared<DislikeListener>(this));
}

void SdkBannerAdWorker::OnDislikeSelected(const std::string& option) {
    Engine::Log::Debug("express dislike OnSelected:" + option);
    Release();
}

void SdkBannerAdWorker::hideBanner() {
    // The base runs its own part first; the override then destroys the held banner.
    BaseBannerAdScript::hideBanner();
    Release();
}

}  // namespace Tessera
