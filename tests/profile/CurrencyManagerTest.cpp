/*
 * Drives the gem balance through reads, additions, deductions and ad rewards, and checks four
 * results: the balance, the stored "currentBalance", the raised updates and the sounds played. The
 * fixture records each update in raised, so a refused change shows as an empty list. The manager
 * keeps the balance once it has read it, so tests that rewrite the stored value later call
 * Initialise to have it read again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ProfileFixture.h"
#include "ads/AdManager.h"
#include "platform/Audio.h"
#include "platform/PreferenceStore.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"

using namespace Tessera;
using Engine::Preferences;

namespace {

class CurrencyManagerTest : public ::testing::Test, public ProfileFixture {
protected:
    CurrencyManagerTest() {
        // The members are initialised before this body runs, so raised is ready for the first
        // update.
        CurrencyManager::OnCurrencyUpdated.Attach([this](int b) { raised.push_back(b); });
    }
    static Engine::RecordingAudioDevice& Audio() {
        // The cast is unchecked and holds only while the device in place is a
        // RecordingAudioDevice.
        return static_cast<Engine::RecordingAudioDevice&>(Engine::GetAudioDevice());
    }
    static int AddGemsShots() {
        int n = 0;
        for (const auto& shot : Audio().OneShots())
            n += shot.clip == "AddGems" ? 1 : 0;
        return n;
    }
    /// What a new player starts with, as the settings give it.
    static int Default() { return ProfileManager::Instance()->GetAppSettings().defaultGemsAmount; }
    CurrencyManager* gems = CurrencyManager::Instance();
    std::vector<int> raised;
};

TEST_F(CurrencyManagerTest, FirstLaunchStartsAtTheDefaultAndStoresOnlyAtTheFirstChange) {
    EXPECT_EQ(gems->GetCurrentGemsBalance(), Default());
    harness.Step();  // the first update reads the balance again
    // Reading alone must not store the default.
    EXPECT_FALSE(Preferences().HasKey("currentBalance"));
    gems->AddGems(10);
    EXPECT_EQ(Preferences().GetInt("currentBalance"), Default() + 10);
    EXPECT_EQ(raised, std::vector<int>{Default() + 10});
}

TEST_F(CurrencyManagerTest, TheStoredBalanceWinsOverTheDefault) {
    Preferences().SetInt("currentBalance", 17);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 17);
}

TEST_F(CurrencyManagerTest, AnAdditionBeforeAnyReadStartsFromTheStoredBalance) {
    Preferences().SetInt("currentBalance", 100);
    gems->AddGems(5);
    EXPECT_EQ(Preferences().GetInt("currentBalance"), 105);
}

TEST_F(CurrencyManagerTest, DeductingExactlyTheBalanceSucceedsAndOneMoreIsRefusedSilently) {
    Preferences().SetInt("currentBalance", 35);
    EXPECT_TRUE(gems->DeductGems(35));
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences().GetInt("currentBalance", -1), 0);
    EXPECT_EQ(raised, std::vector<int>{0});

    // The manager still holds 0 from the deduction above, so the new stored value counts only
    // after Initialise.
    Preferences().SetInt("currentBalance", 35);
    gems->Initialise();
    raised.clear();
    Audio().Clear();
    EXPECT_FALSE(gems->DeductGems(36));
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 35);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Audio().Calls().empty());
}

TEST_F(CurrencyManagerTest, ANegativeDeductionIsRefused) {
    Preferences().SetInt("currentBalance", 10);
    // Plain subtraction would turn this into a gain: 10 - (-50) = 60.
    EXPECT_FALSE(gems->DeductGems(-50));
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 10);
    EXPECT_TRUE(raised.empty());
}

TEST_F(CurrencyManagerTest, AddingNothingOrLessStillStoresRaisesAndPlays) {
    for (int amount : {0, -20}) {
        SCOPED_TRACE(amount);
        raised.clear();
        Audio().Clear();
        // With the key gone, finding the default there afterwards proves that AddGems wrote it. A
        // negative amount adds nothing, so the balance stays at the default in both rounds.
        Preferences().DeleteKey("currentBalance");
        gems->AddGems(amount);
        EXPECT_EQ(Preferences().GetInt("currentBalance", -1), Default());
        EXPECT_EQ(raised, std::vector<int>{Default()});
        EXPECT_EQ(AddGemsShots(), 1);
    }
}

TEST_F(CurrencyManagerTest, TheBalanceStopsAtTheMaximumOfItsCount) {
    struct Case {
        int start;
        int add;
        int expected;
    };
    // The first row reaches INT_MAX exactly. In the second, the plain sum would be one too large
    // for an int, so the addition has to stop at the limit without overflowing.
    const Case cases[] = {
        {INT_MAX - 5, 5, INT_MAX}, {INT_MAX - 5, 6, INT_MAX}, {INT_MAX - 5, INT_MAX, INT_MAX},
        {INT_MAX, 1, INT_MAX},     {0, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Preferences().SetInt("currentBalance", c.start);
        gems->Initialise();
        gems->AddGems(c.add);
        EXPECT_EQ(gems->GetCurrentGemsBalance(), c.expected);
        EXPECT_EQ(Preferences().GetInt("currentBalance"), c.expected);
    }
}

TEST_F(CurrencyManagerTest, ANegativeStoredBalanceReadsAsZero) {
    Preferences().SetInt("currentBalance", -40);
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 0);
    // Had the stored -40 been taken as 0 only for display, this could still go wrong; the
    // deduction has to see 0 as well.
    EXPECT_FALSE(gems->DeductGems(1));
}

TEST_F(CurrencyManagerTest, OnlyTheFreeGemsRewardPaysAndOnlyWhileTheKeeperIsEnabled) {
    WithSettings(R"({"watchVideoRewardAmount": 50})");
    auto& reward = AdManager::OnRewardedAdRewardedEvent;
    // The reward name must match exactly: another name and a different letter case both pay
    // nothing.
    reward.Raise("RescueGame");
    reward.Raise("freegems");
    EXPECT_TRUE(raised.empty());
    reward.Raise("FreeGems");
    // The start is 240 here, so one reward of 50 makes 290.
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 290);
    reward.Raise("FreeGems");
    EXPECT_EQ(raised, (std::vector<int>{290, 340}));

    gems->Owner()->SetActive(false);
    reward.Raise("FreeGems");
    EXPECT_EQ(gems->GetCurrentGemsBalance(), 340);
    // Becoming active again must listen once only. A second listener would pay twice for the next
    // reward and add 440 to the list.
    gems->Owner()->SetActive(true);
    reward.Raise("FreeGems");
    EXPECT_EQ(raised, (std::vector<int>{290, 340, 390})) << "one payment per reward";
}

TEST_F(CurrencyManagerTest, TheAddSoundFollowsTheSoundSwitch) {
    ProfileManager::Instance()->Initialise();
    ProfileManager::Instance()->ToggleSoundStatus();
    gems->AddGems(3);
    EXPECT_EQ(AddGemsShots(), 0);
    EXPECT_EQ(raised, std::vector<int>{Default() + 3}) << "the balance changes with sound off";
    ProfileManager::Instance()->ToggleSoundStatus();
    gems->AddGems(3);
    // Only the second addition is heard, as the count covers both.
    EXPECT_EQ(AddGemsShots(), 1);
}

TEST_F(CurrencyManagerTest, DumpIsTheBalance) {
    Preferences().SetInt("currentBalance", 1234);
    EXPECT_EQ(gems->DumpGems(), 1234);
}

}  // namespace
