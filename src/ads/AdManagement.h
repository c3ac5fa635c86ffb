#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/BaseRewardAdScript.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The rewarded-video rotation: picks the worker at a rotating index, retries on the next one
/// when a load fails while online (at most MAX_TRY attempts, one per worker), pays the reward
/// when the attempts are used up, and keeps an advert preloaded in the background.
class AdManagement : public Engine::SingleObject<AdManagement> {
public:
    using SuccessCallBack = IAdWorker::SuccessCallBack;

    /// Builds the list from the scene's rewarded worker and preloads (the list may be given
    /// instead, for a rotation over other workers).
    AdManagement();
    explicit AdManagement(std::vector<Engine::Ref<BaseRewardAdScript>> workers);

    std::vector<Engine::Ref<BaseRewardAdScript>> _adWorksList;
    int MAX_TRY = 3;
    int _currentWorkerIndex = 0;
    std::string _currentADType;
    SuccessCallBack _currentSussCallBack;
    int _tryTime = 0;
    Engine::Ref<BaseRewardAdScript> _currentWorker;
    int requireNextFailCount = 0;

    void UserChoseToWatchAd(const std::string& adType, SuccessCallBack successActionCallBack);
    bool isRewardedAvailable();

    void sussToReward(bool getWard, const std::string& adType);
    void failToLoadCallBack(bool getWard);
    void requireNextAdCallBack(bool isFailed);

private:
    void Start();
    int Count() const { return static_cast<int>(_adWorksList.size()); }
    void Reduce();
    void Ask(BaseRewardAdScript& worker);
};

}  // namespace Tessera
