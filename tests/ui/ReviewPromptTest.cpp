#include "platform/PreferenceStore.h"
#include "ui/ShellFixture.h"

using namespace ShellTest;

namespace {

class ReviewPromptTest : public ShellFixture {};

// The shipped settings ask at launches 3, 8, 15, 30 and after games 5, 20, 50.
TEST_F(ReviewPromptTest, AsksOnlyAtTheListedMomentsAndNeverOnceRated) {
    struct Case {
        bool onGameOver;
        int n;
        bool rated;
        bool asks;
    };
    const Case cases[] = {
        {false, 3, false, true}, {false, 4, false, false}, {false, 8, true, false},
        {true, 5, false, true},  {true, 3, false, false},  {true, 20, true, false},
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
