#pragma once

#include "platform/Component.h"

namespace Tessera {

/// Starts the three rotation managers (rewarded, interstitial, banner) when first updated, so
/// a rewarded video and an interstitial are loading from the start. Nothing starts while the
/// advert settings switch adverts off or select another network.
class AdInitAndCache : public Engine::Component {
protected:
    void OnFirstUpdate() override;
};

}  // namespace Tessera
