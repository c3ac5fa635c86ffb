#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The advertising SDK as the game sees it: an ad loader that loads rewarded videos and
/// template-rendered interstitials and banners, the adverts it hands back, and the listeners
/// through which it reports.
///
/// Threading contract, for every implementation: loads may run on the SDK's own threads, but
/// every listener call is made on the main thread, from the SDK wrapper's frame update. Game
/// code therefore needs no locks.

/// The parameters of an ad-slot request.
struct AdSlot {
    enum class Orientation { Unspecified, Vertical, Horizontal };

    std::string codeId;
    bool supportDeepLink = true;
    int imageWidth = 1080;
    int imageHeight = 1920;
    /// Template view size; a height of 0 lets the SDK choose it.
    float expressViewWidth = 0.0f;
    float expressViewHeight = 0.0f;
    int adCount = 1;
    Orientation orientation = Orientation::Unspecified;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
};

/// Reports about an advertised app's download; the game only logs them.
class AdDownloadListener {
public:
    virtual ~AdDownloadListener() = default;
    virtual void OnIdle() {}
    virtual void OnDownloadActive() {}
    virtual void OnDownloadPaused() {}
    virtual void OnDownloadFailed() {}
    virtual void OnDownloadFinished() {}
    virtual void OnInstalled() {}
};

/// Playback reports of a rewarded video.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
};

class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual void SetRewardAdInteractionListener(
        std::shared_ptr<RewardAdInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
    /// Shows the video full screen; playback reports follow.
    virtual void ShowRewardVideoAd() = 0;
};

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoCached() = 0;
    virtual void OnRewardVideoCachedAd(std::shared_ptr<RewardVideoAd> ad) = 0;
};

/// Interaction reports of a template advert (interstitial or banner).
class ExpressAdInteractionListener {
public:
    virtual ~ExpressAdInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnRenderFail(int code, const std::string& message) = 0;
    virtual void OnRenderSuccess(float width, float height) = 0;
    virtual void OnAdClose() = 0;
};

/// The "not interested" menu of a banner.
class ExpressAdDislikeListener {
public:
    virtual ~ExpressAdDislikeListener() = default;
    virtual void OnCancel() = 0;
    virtual void OnRefuse() = 0;
    virtual void OnSelected(int index, const std::string& option) = 0;
};

class ExpressAd {
public:
    virtual ~ExpressAd() = default;
    /// Carousel interval of a banner, in milliseconds.
    virtual void SetSlideIntervalTime(int milliseconds) = 0;
    virtual void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
    /// Shows the advert over the host window (the dislike listener is for banners).
    virtual void ShowExpressAd(std::shared_ptr<ExpressAdInteractionListener> interaction,
                               std::shared_ptr<ExpressAdDislikeListener> dislike = nullptr) = 0;
    /// Takes the advert off the screen and releases it.
    virtual void Destroy() = 0;
};

class ExpressAdListener {
public:
    virtual ~ExpressAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnExpressAdLoad(std::vector<std::shared_ptr<ExpressAd>> ads) = 0;
};

/// The ad loader.
class AdNative {
public:
    virtual ~AdNative() = default;
    virtual void LoadRewardVideoAd(const AdSlot& slot,
                                   std::shared_ptr<RewardVideoAdListener> listener) = 0;
    virtual void LoadExpressInterstitialAd(const AdSlot& slot,
                                           std::shared_ptr<ExpressAdListener> listener) = 0;
    virtual void LoadExpressBannerAd(const AdSlot& slot,
                                     std::shared_ptr<ExpressAdListener> listener) = 0;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
    /// The host application's debug-test switch (1: requests complete without an advert).
    virtual int IsDebugTest() const { return 0; }
};

/// The installed SDK, or nullptr. Not owned; ClassState::ResetAll() clears it.
AdSdk* GetAdSdk();
void SetAdSdk(AdSdk* sdk);

}  // namespace Engine
