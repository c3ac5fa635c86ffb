#pragma once

#include <vector>

#include "ads/BaseBannerAdScript.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The banner rotation: each show request goes to the next worker, which loads and shows a
/// fresh banner. A host object in the scene ("BannerAdRefresh") asks again every 180 s of game
/// time while the advert switches allow banners.
class BannerAdAdManagement : public Engine::SingleObject<BannerAdAdManagement> {
public:
    static constexpr double kRefreshSeconds = 180.0;

    BannerAdAdManagement();
    explicit BannerAdAdManagement(std::vector<Engine::Ref<BaseBannerAdScript>> workers);

    std::vector<Engine::Ref<BaseBannerAdScript>> _baseBannerAdScriptList;
    int _currentWorkerIndex = 0;
    Engine::Ref<BaseBannerAdScript> _currentWorker;

    void showBanner();
    void hideBanner();
    /// The periodic refresh: a show request when the facade's switches allow banners.
    void Refresh();
};

}  // namespace Tessera
