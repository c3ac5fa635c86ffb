#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"

namespace Tessera {

/// The shop's free-gems entry ("Shop"): a watch-video button that is pressable only while a
/// rewarded video is ready.
class ShopScreen : public Engine::Component {
public:
    static constexpr const char* kFreeGemsTag = "FreeGems";

    Engine::Ref<Engine::UIGroup> btnWatchVideo;
    Engine::Ref<Engine::Text> txtWatchVideoReward;

    void UpdateShopScreen();
    void OnGetFreeGemsButtonPressed();
    void OnCloseButtonPressed();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
