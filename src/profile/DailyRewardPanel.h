#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/UIRect.h"

namespace Tessera {

/// One day of the daily-reward screen. Days before the current one show as collected and
/// faded; the current day shows as collected and pays its gems 1.0 s after it is set.
/// The panel's opacity group (when it has one) carries the fade.
class DailyRewardPanel : public Engine::Component {
public:
    static constexpr const char* kCollect = "AnimateAndProcessRewards";
    static constexpr double kCollectDelaySeconds = 1.0;
    static constexpr float kPastOpacity = 0.8f;

    int rewardAmount = 0;
    Engine::Ref<Engine::Text> txtDay;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::Image> imgCheckmark;
    Engine::Ref<Engine::Image> imgCollectedBorder;
    /// Where the paid gems start their flight.
    Engine::Ref<Engine::UIRect> GemsRewardPlacement;

    void SetReward(int day, int currentRewardDay, int reward);
    /// Flies the gems, pays rewardAmount and stores the collection (once per calendar day).
    void AnimateAndProcessRewards();

private:
    void ShowCollected(bool collected);
};

}  // namespace Tessera
