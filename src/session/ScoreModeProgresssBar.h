#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/UIRect.h"

namespace Tessera {

class GiftBox;

/// The score-target bar: it fills with the score within a cycle of 15000 points; passing 6000
/// opens the first gift (40 gems), passing the end of the cycle opens the second (60 gems) and
/// closes both for the next cycle.
///
/// Only the bar values before and after an addition decide (see SetAwardScore), so one large
/// addition that jumps a whole cycle pays nothing. The gems are paid in every mode, also while
/// the bar is hidden; the opening and the fill only play while it is shown.
class ScoreModeProgresssBar : public Engine::Component {
public:
    static constexpr float AWART_SCORE = 6000.0f;
    static constexpr float MAX_SCORE = 15000.0f;
    static constexpr int kFirstGiftGems = 40;
    static constexpr int kSecondGiftGems = 60;
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kOpenDelay = 0.5f;

    Engine::Ref<Engine::UIRect> firstGiftRect;
    Engine::Ref<Engine::UIRect> secondGiftRect;
    Engine::Ref<Engine::Animator> firstAnimatingAnim;
    Engine::Ref<Engine::Animator> secondAnimatingAnim;
    Engine::Ref<GiftBox> fisrtGiftBox;
    Engine::Ref<GiftBox> secondGiftBox;
    /// The bar value after the previous update; kept from game to game.
    float oldScore = 0.0f;
    Engine::Ref<Engine::Image> imgTimerBar;

    /// A score's place in its cycle: 0 up to below 15000.
    static float BarValue(float score);

    /// Sets the bar for a starting game without paying anything.
    void SetInitScore(float score);
    /// Called with the new total after every addition: pays a gift whose threshold was crossed.
    void SetAwardScore(float score);
    /// The opening of gift `index` (0 first, 1 second).
    Engine::Routine PlayOpenGift(Engine::Ref<GiftBox> giftBox, int index);

private:
    void TweenFill(float value);
    void ResetGifts();
};

}  // namespace Tessera
