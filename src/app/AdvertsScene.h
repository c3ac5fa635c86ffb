#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Tessera {

/// The advert slot identifiers of the three SDK workers (asset
/// "AdNetworkSettings/CustomAdsSettings").
struct CustomAdsSettings {
    std::string rewardCodeId;
    std::string interstitialCodeId;
    std::string bannerCodeId;

    template <class V>
    void Visit(V& v) {
        v("rewardCodeId", rewardCodeId);
        v("interstitialCodeId", interstitialCodeId);
        v("bannerCodeId", bannerCodeId);
    }
};

/// The advertising objects of the scene: the house advert network (the desktop's SDK, asset
/// "HouseAdNetwork"), the three SDK workers, the start-up of the rotation, and the advert card
/// ("Canvas/Adverts") that draws the network's adverts. Registers the state dump member
/// "advert".
class AdvertsScene {
public:
    static void Build(Engine::SceneObject* canvas);
};

}  // namespace Tessera
