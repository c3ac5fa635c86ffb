#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/LocalDateTime.h"
#include "profile/SessionInfo.h"

namespace Tessera {

/// Counts play sessions: one when the app starts and one more whenever it comes back from the
/// background after at least backgroundThreshHoldTimeSpan away. Each new session is counted
/// 0.5 s after its trigger and announced with OnSessionUpdatedEvent.
///
/// Every date comes from the device clock and is stored as date-time text: "firstOpenDate"
/// (first start only), "lastAccessedDate" (background and quit), "lastPauseTime" (background;
/// removed when a session is counted), "currentSessionCount" and one
/// "currentSessionOfDay_<year>_<day of year>" per local calendar day.
class SessionManager : public Engine::Component {
public:
    static inline Engine::Event<const SessionInfo&> OnSessionUpdatedEvent;

    static constexpr const char* kFirstOpenDate = "firstOpenDate";
    static constexpr const char* kLastAccessedDate = "lastAccessedDate";
    static constexpr const char* kLastPauseTime = "lastPauseTime";
    /// The name of the delayed count.
    static constexpr const char* kCheck = "CheckForSessionStatus";
    static constexpr double kCheckDelaySeconds = 0.5;

    /// True until the app first goes to the background.
    bool isFreshLauched = true;
    SessionInfo::TimeSpan backgroundThreshHoldTimeSpan{120.0};

    /// The record of the last counted session (all zero before the first).
    const SessionInfo& getCurrentSessionInfo() const { return currentSessionInfo; }
    /// Counts a session now and raises the event.
    void CheckForSessionStatus();

    /// The per-day key of the local calendar day of `time`.
    static std::string SessionOfDayKey(const Engine::LocalDateTime& time);

protected:
    void OnFirstUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void ScheduleCheck();

    SessionInfo currentSessionInfo;
};

}  // namespace Tessera
