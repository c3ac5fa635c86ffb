#include "ads/InterialAdManagement.h"

#include "ads/SdkInterstitialAdWorker.h"
#include "platform/Log.h"

namespace Tessera {

namespace {
// The list is empty when the scene holds no such worker, which is why the request path checks
// Count() before it divides by it.
std::vector<Engine::Ref<BaseInterstitialAdScript>> SceneWorkers() {
    std::vector<Engine::Ref<BaseInterstitialAdScript>> list;
    if (SdkInterstitialAdWorker* worker = SdkInterstitialAdWorker::Instance())
        list.emplace_back(worker);
    return list;
}
}  // namespace

// The scene is searched once, here, so the worker has to be in the scene before this object is
// first created.
InterialAdManagement::InterialAdManagement() : InterialAdManagement(SceneWorkers()) {}

InterialAdManagement::InterialAdManagement(
    std::vector<Engine::Ref<BaseInterstitialAdScript>> workers)
    : _adWorksList(std::move(workers)) {
    requireAds();
}

void InterialAdManagement::requireAds() {
    for (auto& worker : _adWorksList)
        if (worker && !worker->isAdReady())
            worker->CreateAndLoadAd(false);
}

bool InterialAdManagement::isInterstitialAvailable() {
    for (auto& worker : _adWorksList)
        if (worker && worker->isAdReady())
            return true;
    // Asking also starts loading: a false answer now can turn true on a later call, once a worker
    // has finished.
    requireAds();
    return false;
}

void InterialAdManagement::UserChoseToWatchAd(const std::string& adType,
                                              CompletionCallBack successActionCallBack) {
    _currentAdType = adType;
    _currentSussCallBack = std::move(successActionCallBack);
    requireAds();
    if (Count() == 0)
        return;
    _currentWorkerIndex %= Count();
    Engine::Log::Debug("adtest-Interial->_currentWorkerIndex_2:" +
                       std::to_string(_currentWorkerIndex));
    BaseInterstitialAdScript* ready = nullptr;
    for (int i = 0; i < Count(); ++i) {
        BaseInterstitialAdScript* w =
            _adWorksList[static_cast<std::size_t>(_currentWorkerIndex)].Get();
        if (w != nullptr && w->isAdReady()) {
            ready = w;
            break;
        }
        _currentWorkerIndex = (_currentWorkerIndex + 1) % Count();
    }
    if (ready != nullptr) {
        _currentWorker = ready;
        ready->UserChoseToWatchAd(
            adType, [this](bool w, std::string t) { sussToReward(w, t); }, nullptr, nullptr);
    }
    ++_currentWorkerIndex;
}

void InterialAdManagement::sussToReward(bool getWard, const std::string& /*adtype*/) {
    Engine::Log::Debug("adtest->sussToReward");
    _currentWorker.Reset();
    if (_currentSussCallBack)
        _currentSussCallBack(getWard);
}

}  // namespace Tessera
