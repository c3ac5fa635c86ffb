#include "ads/SdkRewardAdWorker.h"

#include "ads/SceneInstance.h"
#include "ads/SdkAdManager.h"
#include "ads/SdkDownloadLog.h"
#include "platform/Log.h"
#include "platform/Ref.h"

namespace Tessera {

namespace {

class PlaybackListener final : public Engine::RewardAdInteractionListener {
public:
    explicit PlaybackListener(Engine::Ref<SdkRewardAdWorker> worker) : worker_(worker) {}
    void OnAdShow() override { Engine::Log::Debug("rewardVideoAd show"); }
    void OnAdVideoBarClick() override { Engine::Log::Debug("rewardVideoAd bar click"); }
    void OnAdClose() override {
        Engine::Log::Debug("rewardVideoAd close");
        if (SdkRewardAdWorker* w = worker_.Get()) {
            w->rewardAd.reset();
            w->_adClosedBool = true;
        }
    }
    void OnVideoComplete() override { Reward(); }
    // The flag is not checked: a video watched to its end pays.
    void OnRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) override {
        Reward();
    }
    void OnVideoError() override {
        Engine::Log::Error("rewardVideoAd error");
        if (SdkRewardAdWorker* w = worker_.Get()) {
            w->rewardAd.reset();
            w->HandleRewardedAdFailedToShow("rewardVideoAd video error");
        }
    }

private:
    // Calling it twice does no harm: the second call resets an empty pointer and sets a flag that
    // is already true, so one video is not counted as two.
    void Reward() {
        if (SdkRewardAdWorker* w = worker_.Get()) {
            w->rewardAd.reset();
            w->_getRewordBool = true;
        }
    }
    Engine::Ref<SdkRewardAdWorker> worker_;
};

class LoadListener final : public Engine::RewardVideoAdListener {
public:
    explicit LoadListener(Engine::Ref<SdkRewardAdWorker> worker) : worker_(worker) {}
    // The code and text are joined into one message; code 5 with "timeout" gives "rewardVideoAd
    // load error 5: timeout".
    void OnError(int code, const std::string& message) override {
        if (SdkRewardAdWorker* w = worker_.Get()) {
            w->rewardAd.reset();
            w->HandleRewardedAdFailedToLoad("rewardVideoAd load error " + std::to_string(code) +
                                            ": " + message);
        }
    }
    void OnRewardVideoAdLoad(std::shared_ptr<Engine::RewardVideoAd> ad) override {
        SdkRewardAdWorker* w = worker_.Get();
        if (w == nullptr || !ad)
            return;
        // Both listeners are attached before the video is stored and announced, so a show started
        // from the loaded report already has someone to receive its playback reports.
        ad->SetRewardAdInteractionListener(std::make_shared<PlaybackListener>(worker_));
        ad->SetDownloadListener(std::make_shared<SdkDownloadLog>("rewardVideoAd "));
        w->rewardAd = std::move(ad);
        w->HandleRewardedAdLoaded("rewardVideoAd loaded");
    }
    void OnRewardVideoCached() override { Engine::Log::Debug("rewardVideoAd cached"); }
    void OnRewardVideoCachedAd(std::shared_ptr<Engine::RewardVideoAd>) override {
        Engine::Log::Debug("rewardVideoAd cached with the advert");
    }

private:
    Engine::Ref<SdkRewardAdWorker> worker_;
};

}  // namespace

SdkRewardAdWorker* SdkRewardAdWorker::Instance() {
    return SceneInstance<SdkRewardAdWorker>::Get();
}

// Asks for a vertical video with a reward of 1 "coin". The name and amount that come back in
// OnRewardVerify are not read, so changing them here does not alter what this worker records.
Engine::AdSlot SdkRewardAdWorker::BuildRequest() const {
    Engine::AdSlot slot;
    slot.codeId = AndroidRewardCodeId;
    slot.supportDeepLink = true;
    slot.imageWidth = 1080;
    slot.imageHeight = 1920;
    slot.orientation = Engine::AdSlot::Orientation::Vertical;
    slot.rewardName = "coin";
    slot.rewardAmount = 1;
    slot.userId = "";
    slot.mediaExtra = "";
    return slot;
}

void SdkRewardAdWorker::CreateAndLoadAd(bool needErrorTip) {
    // A load in progress is left to finish, and the request is ignored without a log line or a
    // report.
    if (loadState() == LoadState::LOADING)
        return;
    BaseRewardAdScript::CreateAndLoadAd(needErrorTip);
    // The previous video is given up before the outcome of the new request is known, so a failed
    // load leaves the worker with none.
    rewardAd.reset();
    Engine::AdNative* loader = SdkAdManager::getInstance()->GetAdNative();
    if (loader == nullptr) {
        // Reported after the base has begun the load, so a missing SDK ends that attempt like any
        // other load failure.
        HandleRewardedAdFailedToLoad("no advertising SDK installed");
        return;
    }
    loader->LoadRewardVideoAd(BuildRequest(), std::make_shared<LoadListener>(this));
}

void SdkRewardAdWorker::showRewardAd() {
    Engine::Log::Debug("SdkRewardAdWorker showRewardAd");
    // Checked before the base's show step, so that step runs only when there is a video to play.
    if (!rewardAd) {
        HandleRewardedAdFailedToShow("SdkRewardAdWorker has no video to show");
        return;
    }
    BaseRewardAdScript::showRewardAd();
    // Held until a playback report drops it: the SDK keeps its own reference meanwhile.
    std::shared_ptr<Engine::RewardVideoAd> ad = rewardAd;
    // The call goes through the local copy because a playback report may reset rewardAd before it
    // returns.
    ad->ShowRewardVideoAd();
}

}  // namespace Tessera
