/*
 * Checks that a review request is queued only at the launches and finished games listed in the
 * profile settings, by running a table of cases against one controller and looking at its popup
 * queue. The cases take their numbers from the loaded lists, so the asserts first make sure that
 * those lists suit them. Every case sets the rated flag and starts with an empty queue and a
 * hidden review screen, so no result depends on the case before.
 */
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
    const std::vector<int> launches = profile->AppLaunchReviewSessions();
    const std::vector<int> games = profile->GameOverReviewSessions();
    const auto listed = [](const std::vector<int>& list, int n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    ASSERT_GE(launches.size(), 2u);
    ASSERT_GE(games.size(), 2u);
    // The second case needs a launch that is not listed. With 3 and 8 in front it uses 4, but a
    // list starting 3, 4 would make its expected answer wrong.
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
        c().orderedPopupStack.clear();
        if (k.rated)
            Engine::Preferences().SetInt("AppRated", 1);
        else
            Engine::Preferences().DeleteKey("AppRated");
        if (k.onGameOver)
            c().CheckForReviewAppPopupOnGameOver(k.n);
        else
            c().CheckForReviewAppPopupOnLauch(k.n);
        EXPECT_EQ(!c().orderedPopupStack.empty(), k.asks);
        c().reviewScreen->SetActive(false);
        c().Pop("ReviewAppScreen");
    }
}

}  // namespace
