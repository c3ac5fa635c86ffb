/*
 * On the first update, reads the facade's settings, which load on demand, and with adverts on and
 * Custom selected fetches the three rotation singletons; AdManagement's constructor begins the
 * rewarded preload.
 */
#include "ads/AdInitAndCache.h"

#include "ads/AdManagement.h"
#include "ads/AdManager.h"
#include "ads/BannerAdAdManagement.h"
#include "ads/InterialAdManagement.h"

namespace Tessera {

void AdInitAndCache::OnFirstUpdate() {
    AdManager* facade = AdManager::Instance();
    if (facade == nullptr)
        return;
    const AdSettings& settings = facade->GetAdSettings();
    if (!settings.adsEnabled || settings.selectedAdNetwork != AdNetworkSelection::Custom)
        return;
    AdManagement::getInstance();
    InterialAdManagement::getInstance();
    BannerAdAdManagement::getInstance();
}

}  // namespace Tessera
