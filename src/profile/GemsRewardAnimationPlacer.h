#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "profile/RewardAddAnimation.h"

namespace Tessera {

/// Put on a panel that announces a gem reward: when shown it blocks touches for 1.0 s, places
/// a gem flight effect on itself and, animationDelay + 0.2 s later, sends the gems to the gem
/// icon of the currency button (the scene object "ShopButtonGemsIcon"). Hiding the panel
/// removes an effect that is still there.
class GemsRewardAnimationPlacer : public Engine::Component {
public:
    static constexpr const char* kTargetName = "ShopButtonGemsIcon";
    static constexpr float kTouchBlockSeconds = 1.0f;
    static constexpr float kExtraDelay = 0.2f;

    void ShowAddRewardAnimation();

    Engine::Ref<RewardAddAnimation> rewardAddAnimation;
    /// Extra wait before the flight (designer content).
    float animationDelay = 0.0f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
