#include <algorithm>
#include <vector>

#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "ui/ShellFixture.h"

using namespace ShellTest;

namespace {

class ReviewPromptTest : public ShellFixture {};

// The settings list the launches and the finished games at which to ask (3, 8, 15, 30 and 5,
// 20, 50 as shipped); the two lists are separate, and a rated app is never asked again.
TEST_F(ReviewPromptTest, AsksOnlyAtTheListedMomentsAndNeverOnceRated) {
    struct Case {
        bool onGameOver;
        int n;
        bool rated;
        bool asks;
    };
    Tessera::ProfileManager* profile = Tessera::ProfileManager::Instance();
    Tessera::AppSettings design = profile->GetAppSettings();
    design.playerFlowSettings = {};
    profile->SetAppSettings(design);
    const std::vector<int> launches = profile->AppLaunchReviewSessions();
    const std::vector<int> games = profile->GameOverReviewSessions();
    const auto listed = [](const std::vector<int>& list, int n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    ASSERT_GE(launches.size(), 2u);
    ASSERT_GE(games.size(), 2u);
    ASSERT_FALSE(listed(launches, launches[0] + 1));
    ASSERT_FALSE(listed(games, launches[0])) << "a launch moment that is no game moment";
    const Case cases[] = {
        {false, launches[0], false, true}, {false, launches[0] + 1, false, false},
        {false, launches[1], true, false}, {true, games[0], false, true},
        {true, launches[0], false, false}, {true, games[1], true, false},
    };
    Step();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.onGameOver << " " << k.n << " " << k.rated);
        c().ClearPopupQueue();
        if (k.rated)
            Engine::Preferences().SetInt("AppRated", 1);
        else
            Engine::Preferences().DeleteKey("AppRated");
        if (k.onGameOver)
            c().CheckForReviewAppPopupOnGameOver(k.n);
        else
            c().CheckForReviewAppPopupOnLauch(k.n);
        EXPECT_EQ(!c().PopupQueue().empty(), k.asks);
        c().reviewScreen->SetActive(false);
        c().Pop("ReviewAppScreen");
    }
}

// As shipped, a launch moment asks only once the player has finished a game, and only when no
// daily reward was asked for in the same session (decided once the session's handlers have run).
TEST_F(ReviewPromptTest, AsShippedALaunchAsksOnlyAfterAFinishedGameAndWithoutAReward) {
    Tessera::ProfileManager* profile = Tessera::ProfileManager::Instance();
    ASSERT_TRUE(profile->GetAppSettings().playerFlowSettings.reviewAfterFirstFinishedGame);
    const int launch = profile->AppLaunchReviewSessions().at(0);
    struct Case {
        int finishedGames;
        bool reward;
        bool asks;
    };
    const Case cases[] = {{0, false, false}, {1, false, true}, {1, true, false}};
    Step();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.finishedGames << " " << k.reward);
        c().ClearPopupQueue();
        Engine::Preferences().SetInt("gameOverId", k.finishedGames);
        Engine::Preferences().SetInt("currentSessionCount", launch);
        if (k.reward)
            c().ShowDailyRewardsPopup();
        c().CheckForReviewAppPopupOnLauch(launch);
        Step();
        const auto& queue = c().PopupQueue();
        EXPECT_EQ(std::find(queue.begin(), queue.end(), "ReviewAppScreen") != queue.end(), k.asks);
        for (const char* name : {"ReviewAppScreen", "DailyRewardScreen"}) {
            S().Find(name, true)->SetActive(false);
            c().Pop(name);
        }
    }
}

}  // namespace
