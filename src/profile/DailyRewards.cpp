#include "profile/DailyRewards.h"

#include <algorithm>

#include "platform/Log.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileManager.h"
#include "shell/ButtonPress.h"
#include "shell/Screens.h"
#include "shell/UIExtentions.h"

namespace Tessera {

void DailyRewards::OnEnabled() {
    if (btnContinue)
        btnContinue->SetInteractable(false);
    Screens::Instance()->EnableCurrencyBalanceButton();
    PrepareDailyRewardScreen(DailyRewardManager::Instance()->currentRewardDay);
    Invoke(kEnableContinue, kContinueDelaySeconds, [this] { EnableContinueButton(); });
}

void DailyRewards::OnDisabled() {
    // Delayed calls outlive hiding: a quick reopen must wait its own 3 s again.
    CancelInvoke(kEnableContinue);
    // The controller may already be gone when the screen is hidden, so its absence is tolerated
    // here.
    if (Screens* controller = Screens::InstanceIfExists())
        controller->DisableCurrencyBalanceButtonAfter(0.1);
}

void DailyRewards::PrepareDailyRewardScreen(int currentRewardDay) {
    // From day 3 on, two collected days stand before the current one.
    const int firstDay = currentRewardDay <= 2 ? 1 : currentRewardDay - 2;
    // For current day 5 the panels get days 3, 4, 5 and on; an empty ref is skipped but still uses
    // up its day.
    for (std::size_t i = 0; i < allDayRewards.size(); ++i) {
        const int day = firstDay + static_cast<int>(i);
        if (DailyRewardPanel* panel = allDayRewards[i].Get())
            panel->SetReward(day, currentRewardDay, GetRewardForDay(day));
    }
}

int DailyRewards::GetRewardForDay(int day) const {
    const std::vector<int>& table =
        ProfileManager::Instance()->GetAppSettings().dailyRewardsSettings.allDayRewards;
    // An empty table has to leave here: clamp with an upper bound of 0 below its lower bound of 1
    // is undefined.
    if (table.empty()) {
        Engine::Log::Warning("AppSettings has no daily rewards; the day pays nothing");
        return 0;
    }
    const int length = static_cast<int>(table.size());
    // With 7 entries, day 9 reads index 6 and day 0 reads index 0.
    return table[static_cast<std::size_t>(std::clamp(day, 1, length) - 1)];
}

void DailyRewards::EnableContinueButton() {
    if (btnContinue)
        btnContinue->SetInteractable(true);
}

void DailyRewards::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

bool DailyRewards::CanContinue() const {
    return !btnContinue || btnContinue->IsInteractable();
}

void DailyRewards::OnContinueButtonPressed() {
    // Until EnableContinueButton the press is refused, however it arrives.
    if (!CanContinue())
        return;
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
