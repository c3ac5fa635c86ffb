#include "profile/SessionManager.h"

#include <optional>

#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/StoredDateTime.h"
#include "types/PreferenceKeys.h"

namespace Tessera {

namespace {

void StoreNow(const char* key) {
    Engine::Preferences().SetString(key, Engine::StoredDateTime::ToText(Engine::GetDevice().Now()));
}

/// The stored date-time of the key; nullopt when absent or not a date-time.
std::optional<Engine::LocalDateTime> StoredTime(const char* key) {
    Engine::PreferenceStore& store = Engine::Preferences();
    if (!store.HasKey(key))
        return std::nullopt;
    return Engine::StoredDateTime::FromText(store.GetString(key));
}

SessionInfo::TimeSpan SinceStored(const char* key, const Engine::LocalDateTime& now) {
    // A missing or unreadable time counts as now: a zero span.
    const Engine::LocalDateTime then = StoredTime(key).value_or(now);
    return SessionInfo::TimeSpan(now.SecondsSince(then));
}

}  // namespace

std::string SessionManager::SessionOfDayKey(const Engine::LocalDateTime& time) {
    return "currentSessionOfDay_" + std::to_string(time.Year()) + "_" +
           std::to_string(time.DayOfYear());
}

void SessionManager::OnFirstUpdate() {
    // Written when the key is absent, so later starts keep the original date and the span since
    // the first start keeps growing.
    if (!Engine::Preferences().HasKey(kFirstOpenDate))
        StoreNow(kFirstOpenDate);
    ScheduleCheck();
}

void SessionManager::OnAppPause(bool paused) {
    if (paused) {
        isFreshLauched = false;
        StoreNow(kLastPauseTime);
        StoreNow(kLastAccessedDate);
        return;
    }
    // A resume that arrives before any pause belongs to the launch, which OnFirstUpdate already
    // counts; without this test the launch could schedule a second check.
    if (isFreshLauched)
        return;
    // With the default of 120 s, a return after 119 s continues the old session and one after
    // exactly 120 s starts a new one. If no pause time can be read, the return counts as a new
    // session.
    if (const auto pausedAt = StoredTime(kLastPauseTime)) {
        const double away = Engine::GetDevice().Now().SecondsSince(*pausedAt);
        if (away < backgroundThreshHoldTimeSpan.count())
            return;
    }
    ScheduleCheck();
}

void SessionManager::OnAppQuit() {
    StoreNow(kLastAccessedDate);
}

void SessionManager::ScheduleCheck() {
    Invoke(kCheck, kCheckDelaySeconds, [this] { CheckForSessionStatus(); });
}

void SessionManager::CheckForSessionStatus() {
    Engine::PreferenceStore& store = Engine::Preferences();
    const Engine::LocalDateTime now = Engine::GetDevice().Now();

    const int count = store.GetInt(PreferenceKeys::kCurrentSessionCount, 0) + 1;
    store.SetInt(PreferenceKeys::kCurrentSessionCount, count);
    store.DeleteKey(kLastPauseTime);

    const std::string dayKey = SessionOfDayKey(now);
    const int ofDay = store.GetInt(dayKey, 0) + 1;
    store.SetInt(dayKey, ofDay);

    currentSessionInfo = SessionInfo(count, ofDay, SinceStored(kLastAccessedDate, now),
                                     SinceStored(kFirstOpenDate, now));
    OnSessionUpdatedEvent.Raise(currentSessionInfo);
}

}  // namespace Tessera
