#pragma once

#include "ads/AdManager.h"
#include "platform/Assets.h"

// The shipped advert settings with adverts switched off, given to the scene's facade before it
// starts: tests that are not about adverts see no advert load, card or toast.
inline void SwitchAdvertsOff() {
    Tessera::AdManager* facade = Tessera::AdManager::Instance();
    Tessera::AdSettings settings = Engine::Assets::LoadRecord<Tessera::AdSettings>("AdSettings");
    settings.adsEnabled = false;
    facade->adSettings = settings;
}
