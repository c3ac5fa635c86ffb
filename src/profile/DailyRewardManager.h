#pragma once

#include "platform/Singleton.h"
#include "profile/SessionInfo.h"

namespace Tessera {

/// Decides when the daily reward is due and which streak day it pays. Collecting on
/// consecutive local calendar days advances the day by one (without an upper bound); missing a
/// day starts again at day 1. The streak is stored as "lastRewardDay" and the last collection
/// as "lastRewardCollectionDate" (date-time text).
class DailyRewardManager : public Engine::Singleton<DailyRewardManager> {
public:
    static constexpr const char* kLastRewardCollectionDate = "lastRewardCollectionDate";
    static constexpr const char* kLastRewardDay = "lastRewardDay";

    bool hasInitialised = false;
    /// Set whenever a reward is offered; a collection does not clear it.
    bool isDailyRewardAvailable = false;
    /// The streak day the reward screen shows and pays; 0 after the clock went back.
    int currentRewardDay = 1;

    void Initialise() { hasInitialised = true; }
    /// A new session: the first one ever always offers day 1; later ones check the calendar.
    void OnSessionUpdated(const SessionInfo& info);
    /// Compares the day of the last collection with today and offers the reward when due.
    void CheckForDailyReward();
    /// Stores currentRewardDay and now as the last collection.
    void SaveCollectRewardInfo();
    /// Whether a collection is stored for today's local calendar day.
    bool IsTodayCollected() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override { Initialise(); }
    void OnAppPause(bool paused) override;

private:
    void OfferReward(int day);
};

}  // namespace Tessera
