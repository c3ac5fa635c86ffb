/*
 * Lets a test play the advertising SDK step by step. A load request only queues its listener; a
 * later Load or Fail call takes the oldest listener of that kind and answers it within the same
 * call. A load that succeeds also returns the ad, through which the test then plays the viewer by
 * sending the reports itself. The SDK object is its own AdNative, so one set of counters and slots
 * covers what is asked of it.
 */
#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AdSdk.h"

// An advertising SDK the test drives by hand: loads are recorded and answered when the test
// says so, between frames, as the SDK's wrapper would replay them on the main thread.
namespace AdTesting {

struct ScriptedVideo final : Engine::RewardVideoAd {
    std::shared_ptr<Engine::RewardAdInteractionListener> listener;
    int shows = 0;
    // Points at the SDK's videoShows, so the SDK must still exist when a video is shown; null
    // leaves only the video's own count.
    int* allShows = nullptr;

    void SetRewardAdInteractionListener(
        std::shared_ptr<Engine::RewardAdInteractionListener> l) override {
        listener = std::move(l);
    }
    void SetDownloadListener(std::shared_ptr<Engine::AdDownloadListener>) override {}
    // Reports the show within the call, not on a later frame. The listener must be set first, as
    // it is used without a check; the same goes for the reports below.
    void ShowRewardVideoAd() override {
        ++shows;
        if (allShows != nullptr)
            ++*allShows;
        listener->OnAdShow();
    }
    void Complete() { listener->OnVideoComplete(); }
    void Verify(bool verified) { listener->OnRewardVerify(verified, 1, "coin"); }
    void Close() { listener->OnAdClose(); }
    void Error() { listener->OnVideoError(); }
};

struct ScriptedExpress final : Engine::ExpressAd {
    std::shared_ptr<Engine::ExpressAdInteractionListener> interaction;
    std::shared_ptr<Engine::ExpressAdDislikeListener> dislike;
    int shows = 0;
    int slideMilliseconds = 0;
    bool destroyed = false;

    void SetSlideIntervalTime(int ms) override { slideMilliseconds = ms; }
    void SetDownloadListener(std::shared_ptr<Engine::AdDownloadListener>) override {}
    // Showing only stores the listeners; a test reports through them by way of the public fields.
    void ShowExpressAd(std::shared_ptr<Engine::ExpressAdInteractionListener> i,
                       std::shared_ptr<Engine::ExpressAdDislikeListener> d) override {
        ++shows;
        interaction = std::move(i);
        dislike = std::move(d);
    }
    void Destroy() override { destroyed = true; }
    // Nothing resets destroyed, so a later show doesn't bring the ad back on screen.
    bool OnScreen() const { return shows > 0 && !destroyed; }
};

class ScriptedSdk final : public Engine::AdSdk, public Engine::AdNative {
public:
    int debugTest = 0;
    std::vector<Engine::AdSlot> slots;
    int rewardLoads = 0;
    int interstitialLoads = 0;
    int bannerLoads = 0;
    int videoShows = 0;

    // Sharing ownership with an empty pointer gives a handle that points at this object but never
    // deletes it.
    std::shared_ptr<Engine::AdNative> CreateAdNative() override {
        // Not owned: the test owns the SDK.
        return std::shared_ptr<Engine::AdNative>(std::shared_ptr<void>(), this);
    }
    int IsDebugTest() const override { return debugTest; }

    void LoadRewardVideoAd(const Engine::AdSlot& slot,
                           std::shared_ptr<Engine::RewardVideoAdListener> listener) override {
        slots.push_back(slot);
        ++rewardLoads;
        pendingRewards_.push_back(std::move(listener));
    }
    void LoadExpressInterstitialAd(const Engine::AdSlot& slot,
                                   std::shared_ptr<Engine::ExpressAdListener> listener) override {
        slots.push_back(slot);
        ++interstitialLoads;
        pendingInterstitials_.push_back(std::move(listener));
    }
    void LoadExpressBannerAd(const Engine::AdSlot& slot,
                             std::shared_ptr<Engine::ExpressAdListener> listener) override {
        slots.push_back(slot);
        ++bannerLoads;
        pendingBanners_.push_back(std::move(listener));
    }

    bool RewardPending() const { return !pendingRewards_.empty(); }
    /// Answers the oldest rewarded load with a video.
    std::shared_ptr<ScriptedVideo> LoadReward() {
        auto listener = Take(pendingRewards_);
        auto video = std::make_shared<ScriptedVideo>();
        // Set before the answer, as the listener may show the video from inside its callback, and
        // that show must count too.
        video->allShows = &videoShows;
        listener->OnRewardVideoAdLoad(video);
        return video;
    }
    void FailReward() { Take(pendingRewards_)->OnError(-2, "scripted error"); }

    std::shared_ptr<ScriptedExpress> LoadInterstitial() { return Express(pendingInterstitials_); }
    void FailInterstitial() { Take(pendingInterstitials_)->OnError(-2, "scripted error"); }
    std::shared_ptr<ScriptedExpress> LoadBanner() { return Express(pendingBanners_); }

private:
    // Oldest first: with A and B queued, LoadReward answers A and a following FailReward fails B.
    // The entry leaves the queue before its listener runs, so a load requested from the callback
    // queues as a new one. An empty queue throws, which fails the test instead of reading a front
    // that isn't there.
    template <class L>
    static std::shared_ptr<L> Take(std::deque<std::shared_ptr<L>>& pending) {
        if (pending.empty())
            throw std::logic_error("no load is pending");
        auto l = pending.front();
        pending.pop_front();
        return l;
    }
    std::shared_ptr<ScriptedExpress> Express(
        std::deque<std::shared_ptr<Engine::ExpressAdListener>>& pending) {
        auto listener = Take(pending);
        auto ad = std::make_shared<ScriptedExpress>();
        listener->OnExpressAdLoad({ad});
        return ad;
    }

    std::deque<std::shared_ptr<Engine::RewardVideoAdListener>> pendingRewards_;
    std::deque<std::shared_ptr<Engine::ExpressAdListener>> pendingInterstitials_;
    std::deque<std::shared_ptr<Engine::ExpressAdListener>> pendingBanners_;
};

}  // namespace AdTesting
