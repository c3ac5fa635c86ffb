#pragma once

#include <memory>
#include <string>

#include "ads/BaseRewardAdScript.h"
#include "platform/AdSdk.h"

namespace Tessera {

/// The rewarded-video worker over the advertising SDK: loads one video at a time, keeps it,
/// shows it, and turns the SDK's reports into the base's reports. The held video is dropped
/// when it has been watched, closed, failed, and before every new load.
class SdkRewardAdWorker : public BaseRewardAdScript {
public:
    /// The first one placed in the scene (nullptr when there is none).
    static SdkRewardAdWorker* Instance();

    std::string AndroidRewardCodeId;
    std::shared_ptr<Engine::RewardVideoAd> rewardAd;

    void CreateAndLoadAd(bool needErrorTip) override;
    bool isAdReady() override { return rewardAd != nullptr; }
    void showRewardAd() override;

    /// The request the worker sends (the SDK's ad slot).
    Engine::AdSlot BuildRequest() const;

protected:
    const char* WorkerName() const override { return "SdkRewardAdWorker"; }
};

}  // namespace Tessera
