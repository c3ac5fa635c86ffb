/*
 * Shows one day of the daily-reward streak and pays the gems when that day is the current one.
 * SetReward fills the labels, picks the look from the day's place in the streak and, for the
 * current day, schedules the payment. The delayed step asks DailyRewardManager whether today is
 * already collected, then pays through CurrencyManager and records the collection.
 */
#include "profile/DailyRewardPanel.h"

#include <string>

#include "localization/LocalizationExtentions.h"
#include "localization/LocalizedTextFormatted.h"
#include "platform/Log.h"
#include "platform/UIGroup.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "shell/Screens.h"
#include "theme/ThemeManagerExtentions.h"

namespace Tessera {

void DailyRewardPanel::ShowCollected(bool collected) {
    for (Engine::Image* image : {imgCheckmark.Get(), imgCollectedBorder.Get()}) {
        if (image != nullptr)
            image->Owner()->SetActive(collected);
    }
    if (!collected)
        return;
    if (Engine::Image* check = imgCheckmark.Get())
        ThemeManagerExtentions::SetColorWithThemeId(*check, "DCReward");
    if (Engine::Image* border = imgCollectedBorder.Get())
        ThemeManagerExtentions::SetColorWithThemeId(*border, "DCCollectBorder");
}

void DailyRewardPanel::SetReward(int day, int currentRewardDay, int reward) {
    // A panel set again (the screen reopened) must not pay for its earlier setting too.
    CancelInvoke(kCollect);
    if (Engine::Text* label = txtDay.Get()) {
        const std::string dayText = std::to_string(day);
        // A label that follows the language keeps the day for its next translation.
        if (auto* formatted = label->GetComponent<LocalizedTextFormatted>()) {
            // The formatter's fields serve later translations, while the call below sets the text
            // shown now. The second value is cleared so that nothing from an earlier setting
            // remains.
            formatted->txtTag = "txtDay_FR";
            formatted->formattedValue1 = dayText;
            formatted->formattedValue2.clear();
        }
        LocalizationExtentions::SetFormattedTextWithTag(*label, "txtDay_FR", dayText, "");
    }
    if (Engine::Text* label = txtReward.Get())
        label->SetText(std::to_string(reward));

    float opacity = 1.0f;
    // With streak day 3, day 2 is marked collected and dimmed, day 3 is marked collected and its
    // payment scheduled, and day 4 stays unmarked at full opacity.
    if (day > currentRewardDay) {
        ShowCollected(false);
    } else {
        ShowCollected(true);
        if (day < currentRewardDay)
            opacity = kPastOpacity;
        else
            Invoke(kCollect, kCollectDelaySeconds, [this] { AnimateAndProcessRewards(); });
    }
    if (auto* group = GetComponent<Engine::UIGroup>())
        group->SetAlpha(opacity);
    // The delayed payment reads this field when it runs, so it pays the amount of the latest
    // setting.
    rewardAmount = reward;
}

void DailyRewardPanel::AnimateAndProcessRewards() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (manager->IsTodayCollected()) {
        // Today's gems are already paid; a second showing of the screen pays nothing.
        Engine::Log::Warning("Daily reward of today already collected");
        return;
    }
    if (Screens* controller = Screens::Instance()) {
        const Engine::Vector3 from = GemsRewardPlacement
                                         ? GemsRewardPlacement->GetTransform().Position()
                                         : GetTransform().Position();
        controller->PlayAddGemsAnimationAtPosition(from, 0.0f);
    }
    CurrencyManager::Instance()->AddGems(rewardAmount);
    // Recording the collection is what makes the check at the top turn away a second payment on
    // the same calendar day.
    manager->SaveCollectRewardInfo();
}

}  // namespace Tessera
