#include "profile/DailyRewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "localization/LocalizationManager.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/RecordingDevice.h"
#include "platform/StoredDateTime.h"
#include "platform/UIGroup.h"
#include "profile/AppSettings.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileManager.h"
#include "shell/UIExtentions.h"
#include "support/AdvertsOff.h"
#include "support/DesignFlow.h"
#include "support/TempFolder.h"
#include "ui/UIController.h"

using Tessera::DailyRewardPanel;
using Tessera::DailyRewards;
using Tessera::UIController;

namespace {

// The whole game scene on a preference file, so a test can quit and start the app again on
// another day. The expected payments come from the settings' table (10, 15, 20, 25, 30, 40, 60
// gems for days 1 to 7 as shipped) and starting balance.
class DailyRewardsTest : public ::testing::Test {
protected:
    DailyRewardsTest() : settings(ShippedSettings()) {}

    static Tessera::AppSettings ShippedSettings() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        return Engine::Assets::LoadRecord<Tessera::AppSettings>("AppSettings");
    }

    /// What the given day of a streak pays: days past the table pay its last entry.
    int RewardOfDay(int day) const {
        return rewards[static_cast<std::size_t>(
            std::min<int>(day, static_cast<int>(rewards.size())) - 1)];
    }

    /// A new run of the app at the given local time.
    void Launch(const Engine::LocalDateTime& now) {
        if (h)
            h->GetScene().SendAppQuit();
        h.reset();
        h = std::make_unique<Engine::Harness>();
        Engine::PreferenceStore::InstallFile(folder.Path());
        dynamic_cast<Engine::RecordingDevice&>(Engine::GetDevice()).SetNow(now);
        Tessera::BuildScene(h->GetScene());
        SwitchAdvertsOff();
        if (designFlow)
            UseDesignFlow();
        h->Step();
    }
    UIController& C() { return *UIController::Instance(); }
    DailyRewards& Screen() { return *C().dailyRewardScreen->GetComponent<DailyRewards>(); }
    int Gems() { return Tessera::CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    std::string DayLabel(int panel) { return Screen().allDayRewards[panel]->txtDay->GetText(); }

    const Tessera::AppSettings settings;
    const std::vector<int>& rewards = settings.dailyRewardsSettings.allDayRewards;
    TempFolder folder;
    std::unique_ptr<Engine::Harness> h;
    /// The flows between the games as first designed instead of the shipped ones.
    bool designFlow = false;
};

const Engine::LocalDateTime kMonday = Engine::LocalDateTime::FromCivil(2025, 3, 10, 9, 0);

TEST_F(DailyRewardsTest, TheFirstStartShowsDayOneAndPaysItAfterASecond) {
    Launch(kMonday);
    h->Advance(0.6);
    ASSERT_EQ(C().Peek(), "DailyRewardScreen");
    EXPECT_EQ(DayLabel(0), "Day 1");
    EXPECT_EQ(DayLabel(6), "Day 7");
    EXPECT_FALSE(Screen().btnContinue->Interactable());
    EXPECT_EQ(Gems(), settings.defaultGemsAmount);

    h->Advance(1.0);
    EXPECT_EQ(Gems(), settings.defaultGemsAmount + RewardOfDay(1));
    EXPECT_EQ(Engine::Preferences().GetInt("lastRewardDay"), 1);
    EXPECT_EQ(Engine::Preferences().GetString("lastRewardCollectionDate"),
              Engine::StoredDateTime::ToText(kMonday));
    EXPECT_EQ(C().RuntimeEffectSpawnParent->ChildCount(), 1u) << "the gems fly to the counter";

    // Continue is refused until 3 s after the screen opened.
    Screen().OnContinueButtonPressed();
    h->Advance(0.5);
    EXPECT_EQ(C().Peek(), "DailyRewardScreen");
    h->Advance(1.5);
    EXPECT_TRUE(Screen().btnContinue->Interactable());
    Screen().OnContinueButtonPressed();
    h->Advance(0.4);
    EXPECT_EQ(C().ScreenStack(), std::vector<std::string>{"HomeScreen"});
}

TEST_F(DailyRewardsTest, TheStreakGrowsOnConsecutiveDaysAndStartsAgainAfterAGap) {
    struct Visit {
        int dayOfMonth;
        bool shown;
        int gems;  // the balance after the visit
    };
    const int day1 = settings.defaultGemsAmount + RewardOfDay(1);
    const int day3 = day1 + RewardOfDay(2) + RewardOfDay(3);
    const Visit visits[] = {
        {10, true, day1},                   // first start: day 1
        {10, false, day1},                  // again the same day
        {11, true, day1 + RewardOfDay(2)},  // day 2
        {12, true, day3},                   // day 3
        {14, true, day3 + RewardOfDay(1)},  // the 13th missed: day 1 again
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.dayOfMonth);
        Launch(Engine::LocalDateTime::FromCivil(2025, 3, v.dayOfMonth, 20, 0));
        h->Advance(0.6);
        EXPECT_EQ(C().Peek() == "DailyRewardScreen", v.shown);
        h->Advance(1.1);
        EXPECT_EQ(Gems(), v.gems);
    }
}

TEST_F(DailyRewardsTest, ThePanelsShowTheCurrentDayThirdFromDayThreeOn) {
    struct Case {
        int current;
        int firstShown;
        int currentPanel;  // -1: past every panel shown
    };
    const Case cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {5, 3, 2}, {12, 10, 2}};
    Launch(kMonday);
    h->Advance(0.2);  // the language is resolved 0.1 s after the start
    for (const Case& k : cases) {
        SCOPED_TRACE(k.current);
        Screen().PrepareDailyRewardScreen(k.current);
        for (int i = 0; i < 7; ++i) {
            const DailyRewardPanel& panel = *Screen().allDayRewards[i];
            const int day = k.firstShown + i;
            EXPECT_EQ(DayLabel(i), "Day " + std::to_string(day));
            EXPECT_EQ(panel.rewardAmount, RewardOfDay(day));
            EXPECT_EQ(panel.txtReward->GetText(), std::to_string(panel.rewardAmount));
            const bool collected = day <= k.current;
            EXPECT_EQ(panel.imgCheckmark->Owner()->ActiveSelf(), collected);
            EXPECT_EQ(panel.imgCollectedBorder->Owner()->ActiveSelf(), collected);
            EXPECT_FLOAT_EQ(panel.GetComponent<Engine::UIGroup>()->Alpha(),
                            day < k.current ? 0.8f : 1.0f);
            EXPECT_EQ(panel.IsInvoking(DailyRewardPanel::kCollect), i == k.currentPanel);
        }
    }
}

TEST_F(DailyRewardsTest, TheDayLabelsFollowALanguageChange) {
    Launch(kMonday);
    h->Advance(0.6);
    Screen().PrepareDailyRewardScreen(5);
    auto* localization = Tessera::LocalizationManager::Instance();
    for (const auto& language : localization->allLocalizedLanaguages) {
        if (language.languageName == "German")
            localization->SetLocalizedLanguage(&language);
    }
    EXPECT_EQ(DayLabel(0), "Tag 3");
    EXPECT_EQ(DayLabel(2), "Tag 5");
}

TEST_F(DailyRewardsTest, TheScreenShownAgainOnTheSameDayPaysNothingMore) {
    Launch(kMonday);
    h->Advance(2.0);
    const int paid = settings.defaultGemsAmount + RewardOfDay(1);
    ASSERT_EQ(Gems(), paid);
    // Shown again on the day it paid (a second request, say): one payment only.
    Tessera::UIExtentions::Deactivate(C().dailyRewardScreen.Get());
    h->Advance(0.5);
    Tessera::UIExtentions::Activate(C().dailyRewardScreen.Get(), true);
    h->Advance(1.5);
    EXPECT_EQ(Gems(), paid);
}

TEST_F(DailyRewardsTest, ALaunchThatAsksForAReviewQueuesThePromptBehindTheReward) {
    // Starts on one day up to the first launch the settings ask at (the 3rd as shipped), which
    // comes on the next day, so a reward is due too.
    designFlow = true;
    const std::vector<int> moments =
        Tessera::ProfileManager::ParseSessionList(settings.reviewPopupAppLaunchCount);
    ASSERT_FALSE(moments.empty());
    ASSERT_GE(moments.front(), 2);
    Launch(kMonday);
    h->Advance(2.0);
    for (int launch = 2; launch < moments.front(); ++launch) {
        Launch(kMonday);
        h->Advance(1.0);
    }
    Launch(Engine::LocalDateTime::FromCivil(2025, 3, 11, 9, 0));
    h->Advance(0.6);
    EXPECT_EQ(C().PopupQueue(), (std::vector<std::string>{"DailyRewardScreen", "ReviewAppScreen"}));
    EXPECT_EQ(C().Peek(), "DailyRewardScreen");
    h->Advance(3.0);
    Screen().OnContinueButtonPressed();
    h->Advance(0.4);
    EXPECT_EQ(C().Peek(), "ReviewAppScreen");
}

// As shipped, the same launch shows the reward alone, even to a player who has finished a game:
// one popup per launch.
TEST_F(DailyRewardsTest, AsShippedALaunchWithARewardShowsNoReviewPrompt) {
    ASSERT_TRUE(settings.playerFlowSettings.onePopupPerLaunch);
    const std::vector<int> moments =
        Tessera::ProfileManager::ParseSessionList(settings.reviewPopupAppLaunchCount);
    ASSERT_GE(moments.front(), 2);
    Launch(kMonday);
    h->Advance(2.0);
    Engine::Preferences().SetInt("gameOverId", 1);
    for (int launch = 2; launch < moments.front(); ++launch) {
        Launch(kMonday);
        h->Advance(1.0);
    }
    Launch(Engine::LocalDateTime::FromCivil(2025, 3, 11, 9, 0));
    h->Advance(0.6);
    EXPECT_EQ(C().PopupQueue(), std::vector<std::string>{"DailyRewardScreen"});
    h->Advance(3.0);
    Screen().OnContinueButtonPressed();
    h->Advance(0.4);
    EXPECT_EQ(C().ScreenStack(), std::vector<std::string>{"HomeScreen"});
}

}  // namespace
