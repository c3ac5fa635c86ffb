#include "profile/DailyRewardManager.h"

#include <algorithm>
#include <optional>

#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "shell/Screens.h"

namespace Tessera {

namespace {

std::optional<Engine::LocalDateTime> LastCollection() {
    Engine::PreferenceStore& store = Engine::Preferences();
    if (!store.HasKey(DailyRewardManager::kLastRewardCollectionDate))
        return std::nullopt;
    return Engine::StoredDateTime::FromText(
        store.GetString(DailyRewardManager::kLastRewardCollectionDate));
}

}  // namespace

void DailyRewardManager::OnEnabled() {
    SessionManager::OnSessionUpdatedEvent.Attach(
        [this](const SessionInfo& info) { OnSessionUpdated(info); }, this);
}

void DailyRewardManager::OnDisabled() {
    SessionManager::OnSessionUpdatedEvent.DetachOwner(this);
}

void DailyRewardManager::OnAppPause(bool paused) {
    // Back from the background: the day may have turned while the app was away. Switched-off
    // rewards stay off on this path too.
    if (!paused && hasInitialised && ProfileManager::Instance()->GetAppSettings().useDailyRewards)
        CheckForDailyReward();
}

void DailyRewardManager::OnSessionUpdated(const SessionInfo& info) {
    if (!ProfileManager::Instance()->GetAppSettings().useDailyRewards)
        return;
    if (info.currentSessionCount == 1) {
        OfferReward(1);
        return;
    }
    CheckForDailyReward();
}

void DailyRewardManager::CheckForDailyReward() {
    const Engine::LocalDateTime now = Engine::GetDevice().Now();
    // No readable collection yet counts as one today: nothing is due until the first start
    // has offered day 1.
    const Engine::LocalDateTime last = LastCollection().value_or(now);
    const std::int64_t days = Engine::LocalDateTime::DaysBetween(last, now);
    Engine::PreferenceStore& store = Engine::Preferences();
    if (days < 0) {
        // The clock went back before the last collection: no reward, and the streak is gone.
        store.DeleteKey(kLastRewardDay);
        isDailyRewardAvailable = false;
        currentRewardDay = 0;
    } else if (days == 1) {
        OfferReward(store.GetInt(kLastRewardDay, 0) + 1);
    } else if (days >= 2) {
        store.DeleteKey(kLastRewardDay);
        OfferReward(1);
    }
}

void DailyRewardManager::OfferReward(int day) {
    currentRewardDay = day;
    isDailyRewardAvailable = true;
    Screens* controller = Screens::Instance();
    if (controller == nullptr)
        return;
    // A return from a long background stay checks twice (resume and new session); one waiting
    // or open reward screen is enough, or the same day would be shown and paid twice.
    const auto& queue = controller->PopupQueue();
    if (std::find(queue.begin(), queue.end(), Screens::kDailyRewardScreen) != queue.end())
        return;
    controller->ShowDailyRewardsPopup();
}

void DailyRewardManager::SaveCollectRewardInfo() {
    Engine::PreferenceStore& store = Engine::Preferences();
    store.SetInt(kLastRewardDay, currentRewardDay);
    store.SetString(kLastRewardCollectionDate,
                    Engine::StoredDateTime::ToText(Engine::GetDevice().Now()));
}

bool DailyRewardManager::IsTodayCollected() const {
    const auto last = LastCollection();
    return last && Engine::LocalDateTime::DaysBetween(*last, Engine::GetDevice().Now()) == 0;
}

}  // namespace Tessera
