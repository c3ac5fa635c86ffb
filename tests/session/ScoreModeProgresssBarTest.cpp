/*
 * Checks a score bar that runs over a repeating span of 15000 points and pays gems at two gifts,
 * 40 at 6000 points and 60 at the end of the span, and then the gift box by itself. SetInitScore
 * places the bar and its lids without paying. SetAwardScore moves from the score kept before to
 * the new one, pays within the call and leaves the fill and the lids to animations. The tests
 * therefore read gems at once and look at fills and lids after time has passed.
 */
#include <gtest/gtest.h>

#include "board/GameFixture.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/UIRect.h"
#include "profile/CurrencyManager.h"
#include "session/GiftBox.h"
#include "session/ScoreModeProgresssBar.h"
#include "tween/TSTween.h"

namespace Tessera::Testing {
namespace {

// The bar of the real game screen, shown, and the gem balance it pays into.
class ScoreModeProgresssBarTest : public GameFixture {
protected:
    ScoreModeProgresssBar* bar = nullptr;

    ScoreModeProgresssBarTest() {
        // A hidden bar still pays but starts no animation, so it is shown before any test looks at
        // fills or lids.
        ui->scoreModeProgresssBar->SetActive(true);
        bar = ui->scoreModeProgresssBar->GetComponent<ScoreModeProgresssBar>();
        gems = CurrencyManager::Instance()->GetCurrentGemsBalance();
    }
    int Paid() { return CurrencyManager::Instance()->GetCurrentGemsBalance() - gems; }
    float Fill() { return bar->imgTimerBar->FillAmount(); }
    static float LidX(GiftBox& gift) { return gift.giftTop->Rect()->AnchoredPosition().x; }
    // Exact comparison works because a gift set open, or one that has finished opening, has its
    // lid at precisely this x. A lid still on its way counts as not open.
    static bool Open(GiftBox& gift) { return LidX(gift) == GiftBox::kOpenLidX; }
    GiftBox& First() { return *bar->fisrtGiftBox; }
    GiftBox& Second() { return *bar->secondGiftBox; }

    // Balance from which Paid() measures. A test that runs several cases takes it anew for each,
    // or earlier gifts would be counted again.
    int gems = 0;
};

TEST_F(ScoreModeProgresssBarTest, GiftsPayWhenTheirThresholdIsCrossed) {
    struct Case {
        float from, to;
        int paid;
        // Expected place within the span, in points; the check divides it by MAX_SCORE to get the
        // fill.
        float fill;
    };
    // Only places within the span are compared. 22000 is 7000 into its span, so going there from
    // 5000 passes 6000 and pays 40. 20000 is 5000 into its span, which looks like no move and pays
    // nothing. 15020 is 20, lower than 14990, so it counts as a wrap and pays 60.
    const Case cases[] = {
        {5990, 6010, 40, 6010},  {14990, 15020, 60, 20},  {5000, 20000, 0, 5000},
        {5000, 22000, 40, 7000}, {7000, 14000, 0, 14000}, {6000, 36000, 0, 6000},
        {0, 5999, 0, 5999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        bar->SetInitScore(c.from);
        // Lets the glide to the starting score finish, so that the fill read later belongs to the
        // award alone.
        h.Advance(1.1);
        gems = CurrencyManager::Instance()->GetCurrentGemsBalance();
        bar->SetAwardScore(c.to);
        EXPECT_EQ(Paid(), c.paid);  // at once, before any animation
        h.Advance(1.1);
        EXPECT_NEAR(Fill(), c.fill / ScoreModeProgresssBar::MAX_SCORE, 1e-4);
        h.Advance(1.0);  // let a gift finish opening before the next case
    }
}

TEST_F(ScoreModeProgresssBarTest, FirstGiftOpensWithItsAnimations) {
    bar->SetInitScore(5990);
    h.Advance(1.1);
    bar->SetAwardScore(6010);
    auto* shake = First().GetComponent<Engine::Animator>();
    EXPECT_EQ(shake->LastTrigger(), "NoMatches");
    // The lid starts after kOpenDelay and needs 0.5 s, so this stops halfway through its move. The
    // value expected below counts from a closed lid at x = 0, and the 3 units of tolerance allow
    // for frame steps.
    h.Advance(ScoreModeProgresssBar::kOpenDelay + 0.25);
    // Ease-out: halfway through, the lid has gone 1 - 0.5^3 of its way.
    EXPECT_NEAR(LidX(First()), GiftBox::kOpenLidX * 0.875f, 3.0f);
    // The gem burst waits for the lid to arrive, so nothing has been triggered yet.
    EXPECT_TRUE(bar->firstAnimatingAnim->Triggers().empty());
    h.Advance(0.4);
    EXPECT_TRUE(Open(First()));
    EXPECT_FLOAT_EQ(First().giftTop->GetTransform().LocalEulerAngles().z, GiftBox::kOpenLidAngle);
    EXPECT_EQ(bar->firstAnimatingAnim->LastTrigger(), "Eliminate");
    EXPECT_FALSE(Open(Second()));
}

TEST_F(ScoreModeProgresssBarTest, ANewGameStartedWhileAGiftOpensStartsWithItClosed) {
    // A restart from the pause screen before the lid moves, and while it moves.
    for (const float after :
         {ScoreModeProgresssBar::kOpenDelay / 2, ScoreModeProgresssBar::kOpenDelay + 0.25f}) {
        SCOPED_TRACE(after);
        bar->SetInitScore(5990);
        h.Advance(1.1);
        // The trigger list keeps growing over both passes, so the test compares its length with
        // the length before the award.
        const std::size_t fired = bar->firstAnimatingAnim->Triggers().size();
        const float closedX = LidX(First());
        bar->SetAwardScore(6010);
        h.Advance(after);
        bar->SetInitScore(0);
        // Long enough for the whole opening to have played, had SetInitScore not stopped it.
        h.Advance(ScoreModeProgresssBar::kOpenDelay + 1.0);
        EXPECT_FLOAT_EQ(LidX(First()), closedX);
        EXPECT_EQ(bar->firstAnimatingAnim->Triggers().size(), fired) << "no gem burst either";
    }
}

TEST_F(ScoreModeProgresssBarTest, CycleEndOpensTheSecondGiftAndClosesBoth) {
    bar->SetInitScore(14990);
    // 14990 lies beyond 6000, so the first gift of this span was already paid and starts open.
    EXPECT_TRUE(Open(First()));
    h.Advance(1.1);
    bar->SetAwardScore(15020);
    // The second lid has arrived after 0.5 s and the burst has fired; both gifts are then closed
    // again for the new span.
    h.Advance(ScoreModeProgresssBar::kOpenDelay + 0.6);
    EXPECT_EQ(bar->secondAnimatingAnim->LastTrigger(), "Eliminate");
    EXPECT_FALSE(Open(First()));
    EXPECT_FALSE(Open(Second()));
}

TEST_F(ScoreModeProgresssBarTest, ContinuedGamesStartWithoutPaying) {
    bar->SetInitScore(7000);
    EXPECT_TRUE(Open(First()));
    EXPECT_FALSE(Open(Second()));
    h.Advance(1.1);
    EXPECT_NEAR(Fill(), 7000.0f / 15000.0f, 1e-4);
    // 16000 is 1000 into the second span, below the first gift, so a lid left open by the 7000
    // before it must close.
    bar->SetInitScore(16000);
    EXPECT_FALSE(Open(First()));
    h.Advance(1.1);
    EXPECT_NEAR(Fill(), 1000.0f / 15000.0f, 1e-4);
    EXPECT_EQ(Paid(), 0);
}

TEST_F(ScoreModeProgresssBarTest, HiddenBarPaysButLeavesNothingRunning) {
    bar->SetInitScore(6500);
    h.Advance(1.1);
    ui->scoreModeProgresssBar->SetActive(false);
    // A game without the bar: the value kept from the last game counts as a wrap.
    bar->SetAwardScore(20);
    // 20 is less than the 6500 kept from before, so the end of the span pays 60. The step from 20
    // to 6020 then passes 6000 and adds 40, which makes 100.
    EXPECT_EQ(Paid(), 60);
    bar->SetAwardScore(6020);
    EXPECT_EQ(Paid(), 100);
    h.Advance(2.0);
    // Neither a fill tween nor a gift's shake may have been started on the hidden bar, though both
    // gifts paid.
    EXPECT_TRUE(bar->imgTimerBar->Owner()->GetComponents<TSTween>().empty());
    EXPECT_TRUE(First().GetComponent<Engine::Animator>()->Triggers().empty());
}

TEST_F(ScoreModeProgresssBarTest, EveryScoreAdditionReachesTheBar) {
    settings->blockScore = 20;  // one block takes 5990 past the first gift at 6000
    Start();
    ui->scoreManager->Score = 5990;
    ui->scoreManager->AddScore(0, 1, {});
    EXPECT_EQ(Paid(), 40);
    // The bar is handed the new total, 5990 + 20 = 6010, and not just the points added.
    EXPECT_FLOAT_EQ(bar->oldScore, 6010.0f);
}

TEST(GiftBoxTest, ResetPutsTheGiftBackClosedAndStopsItsAnimations) {
    Engine::Harness h;
    Engine::Scene& scene = h.GetScene();
    Engine::SceneObject* home = scene.CreateObject("Bar");
    home->AddComponent<Engine::UIRect>();
    Engine::SceneObject* elsewhere = scene.CreateObject("Elsewhere");
    Engine::SceneObject* giftObject = scene.CreateObject("Gift", home);
    giftObject->AddComponent<Engine::UIRect>()->SetAnchoredPosition({30, 40});
    Engine::SceneObject* lid = scene.CreateObject("giftTop", giftObject);
    lid->AddComponent<Engine::UIRect>()->SetAnchoredPosition({0, 40});
    auto* gift = giftObject->AddComponent<GiftBox>();
    gift->giftTop = lid;
    // Called once the parent, the positions and the lid are in place and before anything moves,
    // since this is the state ResetUI goes back to.
    gift->RecordOriginal();

    gift->setOpen();
    EXPECT_EQ(lid->Rect()->AnchoredPosition(), (Engine::Vector2{GiftBox::kOpenLidX, 40}));
    // Parent, scale, angle and position are all moved away from their recorded values, so a reset
    // that forgot one of them would show.
    giftObject->SetParent(elsewhere);
    giftObject->GetTransform().SetLocalScale({2, 2, 2});
    giftObject->GetTransform().SetLocalEulerAngles({0, 0, 30});
    giftObject->Rect()->SetAnchoredPosition({0, 0});
    h.Step();
    gift->StartRoutine(gift->PlayOpenAnimation());
    h.Advance(0.1);
    gift->ResetUI();
    // The opening takes 0.5 s and was reset after 0.1 s. This wait outlasts the rest, so a routine
    // still running would have moved the lid.
    h.Advance(0.6);
    EXPECT_EQ(giftObject->Parent(), home);
    EXPECT_EQ(giftObject->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_FLOAT_EQ(giftObject->GetTransform().LocalEulerAngles().z, 0.0f);
    EXPECT_EQ(giftObject->Rect()->AnchoredPosition(), (Engine::Vector2{30, 40}));
    // The stopped opening does not move the lid any further.
    EXPECT_EQ(lid->Rect()->AnchoredPosition(), (Engine::Vector2{0, 40}));
    EXPECT_FLOAT_EQ(lid->GetTransform().LocalEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace Tessera::Testing
