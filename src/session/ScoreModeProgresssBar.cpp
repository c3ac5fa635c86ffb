/*
 * Folds the growing total into a repeating cycle and pays gems when the place in that cycle
 * crosses the gift threshold or wraps round. SetInitScore records where a game begins, and
 * SetAwardScore compares each new value with the one before it through oldScore. Gems are credited
 * before the opening routine starts, so a stopped or skipped routine costs only the show.
 */
#include "session/ScoreModeProgresssBar.h"

#include <cmath>

#include "profile/CurrencyManager.h"
#include "session/GiftBox.h"
#include "session/ScreenLinks.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

// A score of 16000 gives 16000 - 15000 * 1 = 1000, and exactly 15000 gives 0.
float ScoreModeProgresssBar::BarValue(float score) {
    return score - MAX_SCORE * std::floor(score / MAX_SCORE);
}

void ScoreModeProgresssBar::TweenFill(float value) {
    Engine::Image* bar = imgTimerBar.Get();
    // A tween on a hidden bar would never start nor end; the next start sets the fill anyway.
    if (bar == nullptr || !bar->Owner()->ActiveInHierarchy())
        return;
    // The fill is a share of the whole cycle, so the first gift's 6000 sits at 0.4 of the bar.
    TSTweenExtentions::FillAmount(*bar, value / MAX_SCORE, kFillSeconds)->SetEase(Ease::Linear);
}

void ScoreModeProgresssBar::ResetGifts() {
    if (GiftBox* gift = fisrtGiftBox.Get())
        gift->ResetUI();
    if (GiftBox* gift = secondGiftBox.Get())
        gift->ResetUI();
}

void ScoreModeProgresssBar::SetInitScore(float score) {
    // A gift still opening belongs to the game before; its gems are paid already.
    StopAllRoutines();
    const float value = BarValue(score);
    // Stored without a comparison, so a game resumed at 7000 is not paid for the first gift again.
    oldScore = value;
    TweenFill(value);
    if (value < AWART_SCORE)
        ResetGifts();
    else if (GiftBox* gift = fisrtGiftBox.Get())
        gift->setOpen();
}

void ScoreModeProgresssBar::SetAwardScore(float score) {
    const float value = BarValue(score);
    const bool shown = Owner()->ActiveInHierarchy();
    if (value >= AWART_SCORE && oldScore < AWART_SCORE) {
        CurrencyManager::Instance()->AddGems(kFirstGiftGems);
        if (shown)
            StartRoutine(PlayOpenGift(fisrtGiftBox, 0));
    } else if (value < AWART_SCORE && oldScore >= AWART_SCORE) {
        CurrencyManager::Instance()->AddGems(kSecondGiftGems);
        if (shown)
            StartRoutine(PlayOpenGift(secondGiftBox, 1));
    }
    // Must follow both comparisons, which need the previous value.
    oldScore = value;
    TweenFill(value);
}

Engine::Routine ScoreModeProgresssBar::PlayOpenGift(Engine::Ref<GiftBox> giftBox, int index) {
    if (GiftBox* gift = giftBox.Get()) {
        if (auto* animator = gift->GetComponent<Engine::Animator>())
            animator->SetTrigger("NoMatches");
    }
    co_await Engine::WaitSeconds(kOpenDelay);
    // The box is looked up again, as it may have gone during the wait.
    if (GiftBox* gift = giftBox.Get())
        co_await gift->PlayOpenAnimation();
    const Engine::Ref<Engine::UIRect>& from = index == 0 ? firstGiftRect : secondGiftRect;
    if (Engine::UIRect* rect = from.Get())
        ScreenLinks::PlayAddGemsAnimationAtPosition(rect->GetTransform().Position(), 0.0f);
    const Engine::Ref<Engine::Animator>& anim =
        index == 0 ? firstAnimatingAnim : secondAnimatingAnim;
    if (Engine::Animator* animator = anim.Get())
        animator->SetTrigger("Eliminate");
    // Both boxes close only after the second has played its opening, ready for the next cycle.
    if (index == 1)
        ResetGifts();
    co_await Engine::NextFrame();
}

}  // namespace Tessera
