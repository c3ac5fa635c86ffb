#include "ads/AdManagement.h"

#include "ads/SdkRewardAdWorker.h"
#include "platform/Log.h"

namespace Tessera {

namespace {
std::vector<Engine::Ref<BaseRewardAdScript>> SceneWorkers() {
    std::vector<Engine::Ref<BaseRewardAdScript>> list;
    if (SdkRewardAdWorker* worker = SdkRewardAdWorker::Instance())
        list.emplace_back(worker);
    return list;
}
}  // namespace

AdManagement::AdManagement() : AdManagement(SceneWorkers()) {}

AdManagement::AdManagement(std::vector<Engine::Ref<BaseRewardAdScript>> workers)
    : _adWorksList(std::move(workers)) {
    Start();
}

void AdManagement::Start() {
    MAX_TRY = 3;
    for (auto& worker : _adWorksList) {
        if (worker)
            worker->setCallBack([this](bool w, std::string t) { sussToReward(w, t); },
                                [this](bool w) { failToLoadCallBack(w); },
                                [this](bool f) { requireNextAdCallBack(f); });
    }
    if (!_adWorksList.empty() && _adWorksList.front())
        _adWorksList.front()->CreateAndLoadAd(false);
}

// The index is incremented elsewhere without a bound, so it is wrapped before use: 3 with three
// workers becomes 0. The check avoids a modulo by zero on an empty list.
void AdManagement::Reduce() {
    if (Count() > 0)
        _currentWorkerIndex %= Count();
}

void AdManagement::Ask(BaseRewardAdScript& worker) {
    worker.UserChoseToWatchAd(
        _currentADType, [this](bool w, std::string t) { sussToReward(w, t); },
        [this](bool w) { failToLoadCallBack(w); }, [this](bool f) { requireNextAdCallBack(f); });
}

void AdManagement::UserChoseToWatchAd(const std::string& adType,
                                      SuccessCallBack successActionCallBack) {
    _currentADType = adType;
    _currentSussCallBack = std::move(successActionCallBack);
    if (BaseRewardAdScript* current = _currentWorker.Get()) {
        Ask(*current);
        return;
    }
    if (Count() == 0) {
        Engine::Log::Warning("No rewarded advert worker in the scene");
        return;
    }
    Engine::Log::Debug("adtest->_currentWorkerIndex_1:" + std::to_string(_currentWorkerIndex));
    Reduce();
    Engine::Log::Debug("adtest->_currentWorkerIndex_2:" + std::to_string(_currentWorkerIndex));
    BaseRewardAdScript* worker = _adWorksList[static_cast<std::size_t>(_currentWorkerIndex)].Get();
    ++_currentWorkerIndex;
    if (worker == nullptr)
        return;
    _currentWorker = worker;
    Ask(*worker);
}

bool AdManagement::isRewardedAvailable() {
    if (Count() == 0)
        return false;
    Reduce();
    BaseRewardAdScript* worker = _adWorksList[static_cast<std::size_t>(_currentWorkerIndex)].Get();
    const bool ready = worker != nullptr && worker->isAdReady();
    // Asking also restarts loading: passing false clears the failure count and loads at the same
    // index.
    if (!ready)
        requireNextAdCallBack(false);
    return ready;
}

void AdManagement::sussToReward(bool getWard, const std::string& adType) {
    Engine::Log::Debug("adtest->sussToReward");
    _currentWorker.Reset();
    _tryTime = 0;
    if (_currentSussCallBack)
        _currentSussCallBack(getWard, adType);
}

void AdManagement::failToLoadCallBack(bool getWard) {
    _currentWorker.Reset();
    if (!getWard) {
        // Offline: the requester hears nothing.
        _tryTime = 0;
        return;
    }
    ++_tryTime;
    Engine::Log::Debug("adtest->failToLoadCallBack-_tryTime:" + std::to_string(_tryTime));
    if (_tryTime < Count() && _tryTime < MAX_TRY) {
        UserChoseToWatchAd(_currentADType, _currentSussCallBack);
    } else {
        sussToReward(true, _currentADType);
    }
}

void AdManagement::requireNextAdCallBack(bool isFailed) {
    _currentWorker.Reset();
    if (isFailed) {
        ++requireNextFailCount;
        ++_currentWorkerIndex;
    } else {
        requireNextFailCount = 0;
    }
    if (requireNextFailCount > Count()) {
        requireNextFailCount = 0;
        return;
    }
    if (Count() == 0)
        return;
    Reduce();
    Engine::Log::Debug("adtest->requireNextAdCallBack:" + std::to_string(_currentWorkerIndex));
    if (BaseRewardAdScript* worker =
            _adWorksList[static_cast<std::size_t>(_currentWorkerIndex)].Get())
        worker->CreateAndLoadAd(false);
}

}  // namespace Tessera
