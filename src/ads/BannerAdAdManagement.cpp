#include "ads/BannerAdAdManagement.h"

#include "ads/AdManager.h"
#include "ads/SdkBannerAdWorker.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace Tessera {

namespace {

std::vector<Engine::Ref<BaseBannerAdScript>> SceneWorkers() {
    std::vector<Engine::Ref<BaseBannerAdScript>> list;
    if (SdkBannerAdWorker* worker = SdkBannerAdWorker::Instance())
        list.emplace_back(worker);
    return list;
}

// The long-lived host of the refresh.
class BannerAdRefresh final : public Engine::Component {
protected:
    void OnCreated() override {
        InvokeRepeating("showBanner", BannerAdAdManagement::kRefreshSeconds,
                        BannerAdAdManagement::kRefreshSeconds,
                        [] { BannerAdAdManagement::getInstance()->Refresh(); });
    }
};

}  // namespace

BannerAdAdManagement::BannerAdAdManagement() : BannerAdAdManagement(SceneWorkers()) {}

BannerAdAdManagement::BannerAdAdManagement(std::vector<Engine::Ref<BaseBannerAdScript>> workers)
    : _baseBannerAdScriptList(std::move(workers)) {
    // Without a usable scene the rotation still answers direct requests, but nothing repeats them.
    if (Engine::Scene* scene = Engine::Scene::Current();
        scene != nullptr && !scene->IsTearingDown())
        scene->CreateObject("BannerAdRefresh")->AddComponent<BannerAdRefresh>();
}

void BannerAdAdManagement::showBanner() {
    if (_baseBannerAdScriptList.empty())
        return;
    _currentWorkerIndex %= static_cast<int>(_baseBannerAdScriptList.size());
    Engine::Log::Debug("adtest-banner->_currentWorkerIndex_2:" +
                       std::to_string(_currentWorkerIndex));
    _currentWorker = _baseBannerAdScriptList[static_cast<std::size_t>(_currentWorkerIndex)];
    if (BaseBannerAdScript* worker = _currentWorker.Get())
        worker->showBanner();
    ++_currentWorkerIndex;
}

void BannerAdAdManagement::hideBanner() {
    for (auto& worker : _baseBannerAdScriptList)
        if (worker)
            worker->hideBanner();
}

void BannerAdAdManagement::Refresh() {
    // The refresh obeys the same switches as a request of the game: switched-off banners stay off.
    AdManager* facade = AdManager::InstanceIfExists();
    if (facade == nullptr || !facade->adSettings || !facade->adSettings->adsEnabled ||
        !facade->adSettings->bannerAdsEnabled)
        return;
    showBanner();
}

}  // namespace Tessera
