#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/BaseInterstitialAdScript.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The interstitial rotation: shows the first ready worker's advert from a rotating index and
/// keeps every worker loading. A request with nothing loaded shows nothing and never completes.
class InterialAdManagement : public Engine::SingleObject<InterialAdManagement> {
public:
    using CompletionCallBack = std::function<void(bool)>;

    InterialAdManagement();
    explicit InterialAdManagement(std::vector<Engine::Ref<BaseInterstitialAdScript>> workers);

    std::vector<Engine::Ref<BaseInterstitialAdScript>> _adWorksList;
    int _currentWorkerIndex = 0;
    CompletionCallBack _currentSussCallBack;
    Engine::Ref<BaseInterstitialAdScript> _currentWorker;
    std::string _currentAdType;

    bool isInterstitialAvailable();
    void requireAds();
    void UserChoseToWatchAd(const std::string& adType, CompletionCallBack successActionCallBack);
    void sussToReward(bool getWard, const std::string& adtype);

private:
    int Count() const { return static_cast<int>(_adWorksList.size()); }
};

}  // namespace Tessera
