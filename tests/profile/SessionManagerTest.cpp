#include "profile/SessionManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/StoredDateTime.h"

using Tessera::SessionInfo;
using Tessera::SessionManager;

namespace {

// A session counter alone in the scene, with every announced session recorded. Restart()
// replaces it by a new one, as a new run of the app would (the store is kept).
class SessionManagerTest : public ::testing::Test {
protected:
    SessionManagerTest() {
        SessionManager::OnSessionUpdatedEvent.Attach(
            [this](const SessionInfo& info) { sessions.push_back(info); });
        Start();
    }

    void Start() {
        manager = h.GetScene().CreateObject("SessionManager")->AddComponent<SessionManager>();
        h.Step();
    }
    void Restart() {
        manager->Owner()->Destroy();
        h.Step();
        Start();
    }
    Engine::RecordingDevice& Device() {
        return dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice());
    }
    /// The app stays in the background for `seconds` of the device clock.
    void Background(double seconds) {
        h.GetScene().SendAppPause(true);
        Device().AdvanceSeconds(seconds);
        h.GetScene().SendAppPause(false);
    }
    static std::string Stored(const char* key) { return Engine::Preferences().GetString(key); }

    Engine::Harness h;
    SessionManager* manager = nullptr;
    std::vector<SessionInfo> sessions;
};

TEST_F(SessionManagerTest, TheFirstStartIsCountedHalfASecondLater) {
    // 2025-03-10 is day 69 of its year.
    const std::string started = Engine::StoredDateTime::ToText(Device().Now());
    EXPECT_EQ(Stored("firstOpenDate"), started);
    h.Advance(0.45);
    EXPECT_TRUE(sessions.empty());
    h.Advance(0.1);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].currentSessionCount, 1);
    EXPECT_EQ(sessions[0].currentSessionOfDay, 1);
    EXPECT_EQ(sessions[0].durationSinceLastAccessed.count(), 0.0);
    EXPECT_EQ(sessions[0].durationSinceFirstTimeAccessed.count(), 0.0);
    EXPECT_EQ(manager->getCurrentSessionInfo().currentSessionCount, 1);
    EXPECT_EQ(Engine::Preferences().GetInt("currentSessionCount"), 1);
    EXPECT_EQ(Engine::Preferences().GetInt("currentSessionOfDay_2025_69"), 1);

    // A later start keeps the first open date.
    Device().AdvanceSeconds(3600);
    Restart();
    h.Advance(0.6);
    EXPECT_EQ(Stored("firstOpenDate"), started);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1].durationSinceFirstTimeAccessed.count(), 3600.0);
}

TEST_F(SessionManagerTest, OnlyAStayOfAtLeastTwoMinutesAwayIsANewSession) {
    h.Advance(0.6);
    ASSERT_EQ(sessions.size(), 1u);

    // Back at once after starting: the app never left, whatever the clock says.
    h.GetScene().SendAppPause(false);
    h.Advance(0.6);
    EXPECT_EQ(sessions.size(), 1u);

    Background(119);
    h.Advance(0.6);
    EXPECT_EQ(sessions.size(), 1u) << "119 s away is the same session";
    EXPECT_TRUE(Engine::Preferences().HasKey("lastPauseTime"));

    Background(120);
    h.Advance(0.45);
    EXPECT_EQ(sessions.size(), 1u) << "counted half a second after the return";
    h.Advance(0.1);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1].currentSessionCount, 2);
    EXPECT_EQ(sessions[1].currentSessionOfDay, 2);
    EXPECT_DOUBLE_EQ(sessions[1].durationSinceLastAccessed.count(), 120.0);
    EXPECT_DOUBLE_EQ(sessions[1].durationSinceFirstTimeAccessed.count(), 239.0);
    EXPECT_FALSE(Engine::Preferences().HasKey("lastPauseTime"));

    // Without a pause time (or with one that does not read as a date) the return counts.
    h.GetScene().SendAppPause(true);
    Engine::Preferences().SetString("lastPauseTime", "yesterday");
    h.GetScene().SendAppPause(false);
    h.Advance(0.6);
    EXPECT_EQ(sessions.size(), 3u);
}

TEST_F(SessionManagerTest, SessionsOfTheDayStartAgainOnEachLocalCalendarDay) {
    h.Advance(0.6);
    // The last evening of the year, in a zone two hours ahead of UTC.
    Device().SetNow(Engine::LocalDateTime::FromCivil(2026, 12, 31, 23, 0, 0, 7200));
    Restart();
    h.Advance(0.6);
    Device().AdvanceSeconds(1800);
    Restart();
    h.Advance(0.6);
    Device().AdvanceSeconds(3600);  // 00:30 on the 1st of January, local time
    Restart();
    h.Advance(0.6);

    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(sessions[3].currentSessionCount, 4);
    EXPECT_EQ(sessions[3].currentSessionOfDay, 1);
    EXPECT_EQ(Engine::Preferences().GetInt("currentSessionOfDay_2026_365"), 2);
    EXPECT_EQ(Engine::Preferences().GetInt("currentSessionOfDay_2027_1"), 1);
    // The day of the very first start stays stored.
    EXPECT_EQ(Engine::Preferences().GetInt("currentSessionOfDay_2025_69"), 1);
}

TEST_F(SessionManagerTest, QuittingStoresTheLastAccessForTheNextStart) {
    h.Advance(0.6);
    h.GetScene().SendAppQuit();
    const std::string quitAt = Stored("lastAccessedDate");
    EXPECT_EQ(quitAt, Engine::StoredDateTime::ToText(Device().Now()));
    EXPECT_FALSE(Engine::Preferences().HasKey("lastPauseTime"));

    Device().AdvanceSeconds(5000);
    Restart();
    h.Advance(0.6);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_DOUBLE_EQ(sessions[1].durationSinceLastAccessed.count(), 5000.0);
}

}  // namespace
