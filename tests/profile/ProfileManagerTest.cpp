#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/HapticFeedbackGenerator.h"

using namespace Tessera;
using Engine::Preferences;

namespace {

// Records every profile event as "sound:0", "music:1", ...
struct EventLog {
    std::vector<std::string> lines;
    // The handlers capture this object, so it must stay at the same address and outlive any
    // raising of these events. It has to be created before the call under test, since earlier
    // events are not recorded.
    EventLog() {
        Listen(ProfileManager::OnSoundStatusChangedEvent, "sound");
        Listen(ProfileManager::OnMusicStatusChangedEvent, "music");
        Listen(ProfileManager::OnVibrationStatusChangedEvent, "vibration");
        Listen(ProfileManager::OnNotificationStatusChangedEvent, "notification");
    }
    void Listen(Engine::Event<bool>& e, std::string name) {
        e.Attach([this, name](bool on) { lines.push_back(name + ":" + (on ? "1" : "0")); });
    }
};

// Adds no setup of its own: each test first prepares the store and the settings it needs on the
// clean world.
class ProfileManagerTest : public ::testing::Test, public ProfileFixture {};

TEST_F(ProfileManagerTest, FreshInstallHasEverythingOnAndNoScores) {
    EventLog log;
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    EXPECT_TRUE(p->IsSoundEnabled());
    EXPECT_TRUE(p->IsMusicEnabled());
    EXPECT_TRUE(p->IsVibrationEnabled());
    EXPECT_TRUE(p->IsNotificationEnabled());
    // Initialise raises an event only for a switch that is stored as off, so a fresh install is
    // silent.
    EXPECT_TRUE(log.lines.empty());
    for (GameMode m : {GameMode::Tutorial, GameMode::Classic, GameMode::Timed, GameMode::Blast,
                       GameMode::Advance}) {
        EXPECT_EQ(p->GetBestScore(m), 0);
        EXPECT_EQ(p->GetTotalScore(m), 0);
    }
    EXPECT_FALSE(Preferences().HasKey("isSoundEnabled")) << "reading writes nothing";
    EXPECT_EQ(HapticFeedbackGenerator::SdkVersion(), 26)
        << "enabling the profile reads the API level from the device description";
}

TEST_F(ProfileManagerTest, StoredOffFlagsReadAsOffAndRaiseTheirEventsOnEveryInitialise) {
    for (const char* key :
         {"isSoundEnabled", "isMusicEnabled", "isVibrationEnabled", "isNotificationEnabled"})
        Preferences().SetInt(key, 1);
    EventLog log;
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    EXPECT_FALSE(p->IsSoundEnabled());
    EXPECT_FALSE(p->IsMusicEnabled());
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_FALSE(p->IsNotificationEnabled());
    // The order matters in this comparison: sound, music, vibration, notification. A second
    // Initialise appends the same four, which gives the eight lines checked below.
    const std::vector<std::string> once = {"sound:0", "music:0", "vibration:0", "notification:0"};
    EXPECT_EQ(log.lines, once);
    p->Initialise();
    EXPECT_EQ(log.lines.size(), 8u) << "a repeated Initialise raises them again";
}

TEST_F(ProfileManagerTest, OnlySoundStoredOffRaisesOnlyTheSoundEvent) {
    Preferences().SetInt("isSoundEnabled", 1);
    EventLog log;
    ProfileManager::Instance()->Initialise();
    EXPECT_EQ(log.lines, std::vector<std::string>{"sound:0"});
    EXPECT_TRUE(ProfileManager::Instance()->IsMusicEnabled());
}

// The stored 0 means the player wants vibration, yet the setting forces the status to off. The
// stored value must stay 0, and no event is raised, because the override is not a choice of the
// player.
TEST_F(ProfileManagerTest, MasterVibrationSwitchOverridesWithoutTouchingTheStoredChoice) {
    WithSettings(R"({"enableVibrations": false})");
    Preferences().SetInt("isVibrationEnabled", 0);
    EventLog log;
    ProfileManager::Instance()->Initialise();
    EXPECT_FALSE(ProfileManager::Instance()->IsVibrationEnabled());
    // The fallback of -1 tells a stored 0 from a key that has been removed.
    EXPECT_EQ(Preferences().GetInt("isVibrationEnabled", -1), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ProfileManagerTest, MasterVibrationSwitchBackOnRestoresThePlayersChoice) {
    Preferences().SetInt("isVibrationEnabled", 0);
    {
        WithSettings(R"({"enableVibrations": false})");
        ProfileManager::Instance()->Initialise();
        ASSERT_FALSE(ProfileManager::Instance()->IsVibrationEnabled());
    }
    // A later build: a new run (new profile object) over the same store.
    ProfileManager::Instance()->Owner()->Destroy();
    harness.Step();
    WithSettings(R"({"enableVibrations": true})");
    ProfileManager::Instance()->Initialise();
    EXPECT_TRUE(ProfileManager::Instance()->IsVibrationEnabled());
}

// Runs the same two toggles on each switch, from on to off and back. The handler reads the store
// at the moment of the event; were the event raised first, the first pair would be (false, -1), as
// the key does not exist yet in a fresh store.
TEST_F(ProfileManagerTest, EachToggleStoresTheOffFlagBeforeRaisingTheNewStatus) {
    struct Case {
        const char* key;
        void (ProfileManager::*toggle)();
        bool (ProfileManager::*status)() const;
        // The events belong to the class and not to an object, so a plain pointer is enough here,
        // while the two members above it are called on an instance.
        Engine::Event<bool>* event;
    };
    const Case cases[] = {
        {"isSoundEnabled", &ProfileManager::ToggleSoundStatus, &ProfileManager::IsSoundEnabled,
         &ProfileManager::OnSoundStatusChangedEvent},
        {"isMusicEnabled", &ProfileManager::ToggleMusicStatus, &ProfileManager::IsMusicEnabled,
         &ProfileManager::OnMusicStatusChangedEvent},
        {"isVibrationEnabled", &ProfileManager::TogglVibrationStatus,
         &ProfileManager::IsVibrationEnabled, &ProfileManager::OnVibrationStatusChangedEvent},
        {"isNotificationEnabled", &ProfileManager::ToggleNotificationStatus,
         &ProfileManager::IsNotificationEnabled, &ProfileManager::OnNotificationStatusChangedEvent},
    };
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<std::pair<bool, int>> seen;  // (new status, stored flag at that moment)
        const auto token = c.event->Attach(
            [&](bool on) { seen.emplace_back(on, Preferences().GetInt(c.key, -1)); });
        (p->*c.toggle)();
        EXPECT_FALSE((p->*c.status)());
        (p->*c.toggle)();
        EXPECT_TRUE((p->*c.status)());
        EXPECT_EQ(Preferences().GetInt(c.key, -1), 0);
        const std::vector<std::pair<bool, int>> expected = {{false, 1}, {true, 0}};
        EXPECT_EQ(seen, expected);
        // The handler refers to the local list of this round, so it must be detached before that
        // list goes out of scope.
        c.event->Detach(token);
    }
}

// Blanks around the numbers are ignored, and an empty text leaves the list empty.
TEST_F(ProfileManagerTest, ReviewMomentListsAreParsedFromTheSettings) {
    WithSettings(R"({"reviewPopupAppLaunchCount": " 2, 5,12", "reviewPopupGameOverCount": ""})");
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    EXPECT_EQ(p->AppLaunchReviewSessions(), (std::vector<int>{2, 5, 12}));
    EXPECT_TRUE(p->GameOverReviewSessions().empty());
}

// The launch list holds a text that would cause a warning if parsed, so the missing warning proves
// that parsing was skipped. The game over list has its own switch and is still read.
TEST_F(ProfileManagerTest, ReviewListIsNotParsedWhenItsPromptIsSwitchedOff) {
    WithSettings(R"({"showReviewPopupOnLaunch": false, "reviewPopupAppLaunchCount": "x",
                     "reviewPopupGameOverCount": "5"})");
    Engine::LogCapture capture;
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    EXPECT_TRUE(p->AppLaunchReviewSessions().empty());
    EXPECT_EQ(p->GameOverReviewSessions(), std::vector<int>{5});
    EXPECT_FALSE(capture.Contains("not an integer")) << "the unused text was never parsed";
}

// Needs no fixture, since the parser is a static function that works on its text argument alone.
TEST(ProfileManagerParse, SessionListTable) {
    struct Case {
        const char* text;
        std::vector<int> expected;
        bool warns;
    };
    // Commas separate the pieces, and blanks or tabs around a piece are trimmed. A piece that is
    // empty, has a blank inside it or does not fit an int is dropped with a warning, while the
    // others are kept: "4,,7" gives 4 and 7, and "1 2,3" gives only 3. Signs are accepted, and
    // order and duplicates stay as written, so the result is not sorted. An empty text counts as
    // one empty piece and therefore warns too.
    const Case cases[] = {
        {" 2, 5,12", {2, 5, 12}, false},
        {"", {}, true},
        {"7", {7}, false},
        {"+3,-1", {3, -1}, false},
        {"5,5,1", {5, 5, 1}, false},
        {"4,x,7", {4, 7}, true},
        {"4,,7", {4, 7}, true},
        {"1 2,3", {3}, true},
        {"99999999999,3", {3}, true},
        {"\t8 ,\t9\t", {8, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Engine::LogCapture capture;
        EXPECT_EQ(ProfileManager::ParseSessionList(c.text), c.expected);
        EXPECT_EQ(capture.Contains("not an integer", Engine::LogLevel::Warning), c.warns);
    }
}

// GetAppSettings loads the record on demand, so callers may use it before the profile has
// initialised. The file sets two members, and the third shows that one left out falls back to its
// default.
TEST_F(ProfileManagerTest, SettingsReachedBeforeTheFirstUpdateAreLoaded) {
    WithSettings(R"({"defaultGemsAmount": 500, "rescueGameGemsAmount": 7})");
    ProfileManager* p = ProfileManager::Instance();
    EXPECT_FALSE(p->HasInitialised());
    EXPECT_EQ(p->GetAppSettings().defaultGemsAmount, 500);
    EXPECT_EQ(p->GetAppSettings().rescueGameGemsAmount, 7);
    EXPECT_EQ(p->GetAppSettings().watchVideoRewardAmount, 35) << "absent members keep defaults";

    // The first update initialises once more: preferences are re-read, settings are kept.
    Preferences().SetInt("isMusicEnabled", 1);
    // The file now says 1, so finding 500 after the update proves that initialising did not load
    // the settings again.
    WithSettings(R"({"defaultGemsAmount": 1})");
    EventLog log;
    harness.Step();
    EXPECT_EQ(log.lines, std::vector<std::string>{"music:0"});
    EXPECT_EQ(p->GetAppSettings().defaultGemsAmount, 500);
}

TEST_F(ProfileManagerTest, ShippedSettingsLoad) {
    // The record holds what the file says, whatever a designer has set there.
    const auto file = Engine::Assets::LoadJson("AppSettings");
    const AppSettings& s = ProfileManager::Instance()->GetAppSettings();
    EXPECT_EQ(s.defaultGemsAmount, file["defaultGemsAmount"].get<int>());
    EXPECT_EQ(s.watchVideoRewardAmount, file["watchVideoRewardAmount"].get<int>());
    EXPECT_EQ(s.rescueGameGemsAmount, file["rescueGameGemsAmount"].get<int>());
    EXPECT_EQ(s.dailyRewardsSettings.allDayRewards,
              file["dailyRewardsSettings"]["allDayRewards"].get<std::vector<int>>());
    EXPECT_FALSE(s.dailyRewardsSettings.allDayRewards.empty());
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(s.privacyPolicyURL.rfind("https://", 0), 0u);
}

TEST_F(ProfileManagerTest, MissingSettingsFallBackToDefaultsWithAnError) {
    Engine::Assets::SetRoot(folder.Path());  // holds no AppSettings.json
    // The capture must start before the profile is asked for its settings, because the load that
    // logs the error happens in that call.
    Engine::LogCapture capture;
    const AppSettings& s = ProfileManager::Instance()->GetAppSettings();
    EXPECT_EQ(s.defaultGemsAmount, 240);
    EXPECT_TRUE(capture.Contains("AppSettings", Engine::LogLevel::Error));
}

// The profile does not compare scores: storing 100 after 900 leaves 100 as the best. Deciding
// whether a score is a new best is up to the caller. Each mode has its own keys, so Timed still
// reads 0.
TEST_F(ProfileManagerTest, ScoresAreStoredUnderTheModeNameAndOverwrittenUnconditionally) {
    ProfileManager* p = ProfileManager::Instance();
    p->SetBestScore(900, GameMode::Classic);
    p->SetTotalScore(4000, GameMode::Advance);
    EXPECT_EQ(Preferences().GetInt("bestScore_Classic"), 900);
    EXPECT_EQ(Preferences().GetInt("totalScore_Advance"), 4000);
    p->SetBestScore(100, GameMode::Classic);
    EXPECT_EQ(p->GetBestScore(GameMode::Classic), 100);
    EXPECT_EQ(p->GetBestScore(GameMode::Timed), 0);
    EXPECT_EQ(p->GetTotalScore(GameMode::Advance), 4000);
}

TEST_F(ProfileManagerTest, DumpMembers) {
    Preferences().SetInt("isMusicEnabled", 1);
    ProfileManager* p = ProfileManager::Instance();
    p->Initialise();
    p->SetBestScore(120, GameMode::Blast);
    p->SetTotalScore(350, GameMode::Blast);
    EXPECT_EQ(p->DumpSwitches().dump(),
              R"({"sound":true,"music":false,"vibration":true,"notification":true})");
    EXPECT_EQ(p->DumpBestScores().dump(),
              R"({"Tutorial":0,"Classic":0,"Timed":0,"Blast":120,"Advance":0,"Daily":0})");
    EXPECT_EQ(p->DumpTotalScores()["Blast"], 350);
}

}  // namespace
