#include "profile/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/StoredDateTime.h"
#include "profile/DailyRewardAssetCheck.h"
#include "profile/ProfileFixture.h"
#include "profile/SessionManager.h"
#include "ui/UIController.h"

using Engine::LocalDateTime;
using Tessera::DailyRewardManager;
using Tessera::SessionInfo;
using Tessera::UIController;

namespace {

// The reward manager with a screen controller that has no screens: a requested popup stays
// in the queue, so the queue lists every request.
class DailyRewardManagerTest : public ::testing::Test {
protected:
    DailyRewardManagerTest() {
        // The controller exists before the manager is fetched and the first step runs, so a
        // request has a queue to go to.
        controller = S().CreateObject("UIController")->AddComponent<UIController>();
        manager = DailyRewardManager::Instance();
        p.harness.Step();
    }

    Engine::Scene& S() { return p.harness.GetScene(); }
    Engine::RecordingDevice& Device() {
        return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    }
    static void Collected(const LocalDateTime& when) {
        Engine::Preferences().SetString("lastRewardCollectionDate",
                                        Engine::StoredDateTime::ToText(when));
    }
    int Requests() const {
        int n = 0;
        for (const std::string& name : controller->PopupQueue())
            n += name == "DailyRewardScreen" ? 1 : 0;
        return n;
    }

    ProfileFixture p;
    UIController* controller = nullptr;
    DailyRewardManager* manager = nullptr;
};

TEST_F(DailyRewardManagerTest, TheStreakFollowsTheLocalCalendarDays) {
    struct Case {
        const char* name;
        std::optional<LocalDateTime> collected;  // the last collection, if any
        std::optional<int> lastDay;              // "lastRewardDay", if stored
        int day;                                 // currentRewardDay after the check
        bool offered;
        std::optional<int> lastDayAfter;
    };
    // Now is 2025-03-10 12:00 local time.
    const auto at = [](int day, int hour, int minute) {
        return LocalDateTime::FromCivil(2025, 3, day, hour, minute);
    };
    const Case cases[] = {
        {"never collected", std::nullopt, std::nullopt, 1, false, std::nullopt},
        {"collected today", at(10, 0, 5), 3, 1, false, 3},
        {"yesterday, a minute before midnight", at(9, 23, 59), 3, 4, true, 3},
        {"yesterday without a stored day", at(9, 8, 0), std::nullopt, 1, true, std::nullopt},
        {"the streak has no upper bound", at(9, 8, 0), 30, 31, true, 30},
        {"a day missed", at(8, 23, 59), 6, 1, true, std::nullopt},
        {"clock set back before the collection", at(11, 8, 0), 6, 0, false, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Engine::PreferenceStore& store = Engine::Preferences();
        store.DeleteAll();
        controller->ClearPopupQueue();
        manager->currentRewardDay = 1;
        manager->isDailyRewardAvailable = false;
        if (k.collected)
            Collected(*k.collected);
        if (k.lastDay)
            store.SetInt("lastRewardDay", *k.lastDay);

        manager->CheckForDailyReward();
        EXPECT_EQ(manager->currentRewardDay, k.day);
        EXPECT_EQ(manager->isDailyRewardAvailable, k.offered);
        EXPECT_EQ(Requests(), k.offered ? 1 : 0);
        EXPECT_EQ(store.HasKey("lastRewardDay"), k.lastDayAfter.has_value());
        if (k.lastDayAfter) {
            EXPECT_EQ(store.GetInt("lastRewardDay"), *k.lastDayAfter);
        }
    }
}

TEST_F(DailyRewardManagerTest, AClockSetBackLosesTheStreakForTheNextDay) {
    Collected(LocalDateTime::FromCivil(2025, 3, 10, 9, 0));
    Engine::Preferences().SetInt("lastRewardDay", 5);
    // The 8th is before the collection on the 10th, so the check gives day 0 and drops the stored
    // 5.
    Device().SetNow(LocalDateTime::FromCivil(2025, 3, 8, 9, 0));
    manager->CheckForDailyReward();
    EXPECT_EQ(manager->currentRewardDay, 0);
    EXPECT_EQ(Requests(), 0);

    // The day after the stored collection: one day on, but the stored day is gone.
    Device().SetNow(LocalDateTime::FromCivil(2025, 3, 11, 9, 0));
    manager->CheckForDailyReward();
    // With the 5 still stored this would have been day 6.
    EXPECT_EQ(manager->currentRewardDay, 1);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(DailyRewardManagerTest, TheFirstSessionOffersDayOneAndLaterSessionsCheckTheCalendar) {
    // Whatever an earlier install left behind, the very first session is day 1.
    Collected(Device().Now());
    Engine::Preferences().SetInt("lastRewardDay", 4);
    Tessera::SessionManager::OnSessionUpdatedEvent.Raise(SessionInfo(1, 1, {}, {}));
    EXPECT_EQ(manager->currentRewardDay, 1);
    EXPECT_EQ(Requests(), 1);

    controller->ClearPopupQueue();
    Tessera::SessionManager::OnSessionUpdatedEvent.Raise(SessionInfo(2, 2, {}, {}));
    EXPECT_EQ(Requests(), 0) << "collected today";

    Device().AdvanceSeconds(86400);
    Tessera::SessionManager::OnSessionUpdatedEvent.Raise(SessionInfo(3, 1, {}, {}));
    EXPECT_EQ(manager->currentRewardDay, 5);
    EXPECT_EQ(Requests(), 1);
}

TEST(DailyRewardSettingsTest, SwitchedOffRewardsAreNeverOffered) {
    ProfileFixture p;
    p.WithSettings(R"({"useDailyRewards": false})");
    auto* controller =
        p.harness.GetScene().CreateObject("UIController")->AddComponent<UIController>();
    DailyRewardManager* manager = DailyRewardManager::Instance();
    p.harness.Step();
    Tessera::SessionManager::OnSessionUpdatedEvent.Raise(SessionInfo(1, 1, {}, {}));
    EXPECT_TRUE(controller->PopupQueue().empty());

    // Nor on a return the day after a collection made while they were on.
    auto& device = dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    Engine::Preferences().SetString("lastRewardCollectionDate",
                                    Engine::StoredDateTime::ToText(device.Now()));
    p.harness.GetScene().SendAppPause(true);
    device.AdvanceSeconds(86400);
    p.harness.GetScene().SendAppPause(false);
    EXPECT_TRUE(controller->PopupQueue().empty());
    EXPECT_FALSE(manager->isDailyRewardAvailable);
}

TEST_F(DailyRewardManagerTest, ALongStayAwayOverMidnightOffersTheRewardOnce) {
    auto* sessions = S().CreateObject("SessionManager")->AddComponent<Tessera::SessionManager>();
    // The next session is number 5, so the rule for the first session stays out of this test.
    Engine::Preferences().SetInt("currentSessionCount", 4);
    Collected(Device().Now());
    // The new session is counted within these 0.6 seconds, and the later wait of the same length
    // brings number 6.
    p.harness.Advance(0.6);
    ASSERT_EQ(sessions->getCurrentSessionInfo().currentSessionCount, 5);
    EXPECT_EQ(Requests(), 0);

    // Away until the next morning: the return checks at once and again with the new session.
    S().SendAppPause(true);
    // Twenty hours from noon is eight the next morning, one calendar day after the collection.
    Device().AdvanceSeconds(20 * 3600);
    S().SendAppPause(false);
    EXPECT_EQ(Requests(), 1);
    p.harness.Advance(0.6);
    EXPECT_EQ(sessions->getCurrentSessionInfo().currentSessionCount, 6);
    // The second check finds the same reward due, but the popup must not be queued again.
    EXPECT_EQ(Requests(), 1);
    // No "lastRewardDay" was stored, so the streak starts at 1.
    EXPECT_EQ(manager->currentRewardDay, 1);
}

TEST_F(DailyRewardManagerTest, ACollectionStoresTheDayAndTheTime) {
    // With no date stored, today counts as not collected.
    EXPECT_FALSE(manager->IsTodayCollected());
    manager->currentRewardDay = 3;
    manager->SaveCollectRewardInfo();
    EXPECT_EQ(Engine::Preferences().GetInt("lastRewardDay"), 3);
    EXPECT_EQ(Engine::Preferences().GetString("lastRewardCollectionDate"),
              Engine::StoredDateTime::ToText(Device().Now()));
    EXPECT_TRUE(manager->IsTodayCollected());
    // Only twelve hours have gone by, so a rule of 24 hours would still call the reward collected.
    Device().AdvanceSeconds(12 * 3600);  // midnight passed
    EXPECT_FALSE(manager->IsTodayCollected());
}

}  // namespace

namespace {

TEST(DailyRewardAssetCheckTest, AnEmptyOrNegativeRewardTableIsReported) {
    struct Case {
        const char* settings;
        std::vector<std::string> problems;
    };
    // Problems name the place as a path into the settings, with entries counted from 0, so "/1" is
    // the second day.
    const std::string at = "AppSettings.json: /dailyRewardsSettings/allDayRewards";
    // A day that pays 0 is accepted. An empty table is a problem only while rewards are on, and
    // they are on unless the settings say otherwise, as the second row shows.
    const Case cases[] = {
        {R"({"dailyRewardsSettings": {"allDayRewards": [10, 0, 20]}})", {}},
        {R"({"dailyRewardsSettings": {"allDayRewards": []}})",
         {at + ": no day rewards while useDailyRewards is on"}},
        {R"({"useDailyRewards": false})", {}},
        {R"({"dailyRewardsSettings": {"allDayRewards": [10, -5]}})",
         {at + "/1: -5 gems; a day pays 0 or more"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.settings);
        // A new fixture for each row keeps one row's settings from reaching the next.
        ProfileFixture p;
        p.WithSettings(k.settings);
        EXPECT_EQ(Tessera::CheckDailyRewardAssets(), k.problems);
    }
    // No settings are replaced here, so the check runs on those the fixture starts with.
    ProfileFixture shipped;
    EXPECT_TRUE(Tessera::CheckDailyRewardAssets().empty());
}

}  // namespace
