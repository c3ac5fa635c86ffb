#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/UIExtentions.h"
#include "ui/ShellFixture.h"
#include "ui/UIText.h"

using namespace ShellTest;
using Tessera::UIExtentions;
using Strings = std::vector<std::string>;

namespace {

class ScreenStackTest : public ShellFixture {};

TEST_F(ScreenStackTest, StackHoldsEachNameOnceAndIgnoresUnknownPops) {
    EXPECT_EQ(c().Peek(), "");
    c().Pop("Nothing");
    c().Push("A");
    c().Push("B");
    c().Push("A");
    EXPECT_EQ(c().ScreenStack(), (Strings{"A", "B"}));
    EXPECT_EQ(c().Peek(), "B");
    c().Pop("Nothing");
    c().Pop("A");
    EXPECT_EQ(c().ScreenStack(), (Strings{"B"}));
}

TEST_F(ScreenStackTest, HomeScreenIsTheBottomOfTheStackAfterTheFirstFrame) {
    Step();
    EXPECT_TRUE(Shown("HomeScreen"));
    EXPECT_EQ(c().ScreenStack(), (Strings{"HomeScreen"}));
}

TEST_F(ScreenStackTest, ActivateBringsTheScreenToTheFrontAndDeactivateWithoutAnimatorIsInstant) {
    Step();
    SceneObject* pause = c().pauseGameScreen.Get();
    UIExtentions::Activate(pause, true);
    // The last sibling is drawn over the others, so the opened screen covers whatever was showing.
    EXPECT_EQ(pause->SiblingIndex(), static_cast<int>(canvas->ChildCount()) - 1);
    EXPECT_EQ(c().Peek(), "PauseGame");
    UIExtentions::Deactivate(pause);
    EXPECT_FALSE(pause->ActiveSelf());
    EXPECT_EQ(c().Peek(), "HomeScreen");
}

TEST_F(ScreenStackTest, AnimatedScreenPlaysCloseAndStaysOnTopForItsAnimation) {
    Step();
    SceneObject* shop = c().shopScreen.Get();
    UIExtentions::Activate(shop, true);
    Step();
    UIExtentions::Deactivate(shop);
    EXPECT_EQ(shop->GetComponent<Engine::Animator>()->CurrentState(), "Close");
    // The fixture's close clip lasts 0.3 s. At 0.25 s the shop must still be active and on the
    // stack, and at 0.35 s it must be gone from both.
    Advance(0.25);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(c().Peek(), "Shop");
    Advance(0.1);
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_EQ(c().Peek(), "HomeScreen");
}

TEST_F(ScreenStackTest, ShowingAClosingScreenAgainCancelsItsClose) {
    Step();
    SceneObject* shop = c().shopScreen.Get();
    UIExtentions::Activate(shop, true);
    Step();
    UIExtentions::Deactivate(shop);
    Advance(0.1);
    UIExtentions::Activate(shop, true);
    EXPECT_EQ(shop->GetComponent<Engine::Animator>()->CurrentState(), "Open");
    // Well past the moment when the first close would have hidden the shop, so a pending close
    // that was not cancelled would show up here.
    Advance(0.5);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_EQ(c().Peek(), "Shop");
}

TEST_F(ScreenStackTest, PopupsShowOneAtATimeInRequestOrder) {
    Step();
    c().ShowConsentDialogue();
    c().ShowDailyRewardsPopup();
    c().ShowReviewPopup();
    EXPECT_TRUE(Shown("ConsentSetting"));
    EXPECT_FALSE(Shown("DailyRewardScreen"));
    UIExtentions::Deactivate(c().consentScreen.Get());
    EXPECT_TRUE(Shown("DailyRewardScreen"));
    EXPECT_FALSE(Shown("ReviewAppScreen"));
    UIExtentions::Deactivate(c().dailyRewardScreen.Get());
    EXPECT_TRUE(Shown("ReviewAppScreen"));
    EXPECT_EQ(c().PopupQueue(), (Strings{"ReviewAppScreen"}));
}

TEST_F(ScreenStackTest, AReviewQueuedTwiceIsShownTwice) {
    Step();
    c().ShowReviewPopup();
    c().ShowReviewPopup();
    SceneObject* review = c().reviewScreen.Get();
    ASSERT_TRUE(review->ActiveSelf());
    UIExtentions::Deactivate(review);
    Advance(0.35);
    EXPECT_TRUE(review->ActiveSelf()) << "the second request opens it again";
    EXPECT_EQ(c().Peek(), "ReviewAppScreen");
    UIExtentions::Deactivate(review);
    Advance(0.35);
    EXPECT_FALSE(review->ActiveSelf());
    EXPECT_TRUE(c().PopupQueue().empty());
}

TEST_F(ScreenStackTest, AnUnknownQueueHeadBlocksTheQueueWithoutShowingAnything) {
    Step();
    c().QueuePopup("Elsewhere");
    c().ShowReviewPopup();
    EXPECT_FALSE(Shown("ReviewAppScreen"));
}

TEST_F(ScreenStackTest, TimeTipShowsOnlyUntilTheSecondTipStoresTimeTip) {
    // Places and times of their own, so the test shows the controller reads them.
    Tessera::TipPlacements& places = c().tipPlacements;
    places.timeTip1 = {{0, -200}, {0.5f, 1}, 3.0f};
    places.timeTip2After = 2.0f;
    places.timeTip2 = {{40, -300}, {0, 1}, 4.0f};
    Step();
    c().ShowTimeModeTip();
    Engine::UIRect& r = *tip->tipContent;
    EXPECT_TRUE(Shown("TipView"));
    EXPECT_EQ(tip->txtTip->GetText(), Tessera::UIText::Get("txtTimeTip1"));
    EXPECT_EQ(r.AnchoredPosition(), places.timeTip1.position);
    EXPECT_FALSE(Engine::Preferences().HasKey("timeTip"));
    Advance(places.timeTip2After + 0.05);
    EXPECT_EQ(tip->txtTip->GetText(), Tessera::UIText::Get("txtTimeTip2"));
    EXPECT_EQ(r.AnchoredPosition(), places.timeTip2.position);
    EXPECT_EQ(r.Pivot(), places.timeTip2.anchor);
    EXPECT_TRUE(Engine::Preferences().HasKey("timeTip"));
    Advance(places.timeTip2.seconds - 0.1);
    EXPECT_TRUE(Shown("TipView")) << "the second tip replaced the first one's hide";
    Advance(0.2);
    EXPECT_FALSE(Shown("TipView"));

    c().ShowTimeModeTip();
    EXPECT_FALSE(Shown("TipView"));

    places.bombTip = {{0, 400}, {0.5f, 0}, 1.5f};
    c().ShowBombPlaceTip();
    EXPECT_EQ(tip->txtTip->GetText(), Tessera::UIText::Get("txtBombTip"));
    EXPECT_EQ(r.AnchoredPosition(), places.bombTip.position);
    EXPECT_EQ(r.AnchorMin(), places.bombTip.anchor);
    Advance(places.bombTip.seconds + 0.1);
    EXPECT_FALSE(Shown("TipView"));
}

TEST_F(ScreenStackTest, ATipIsPlacedAtItsAnchorAndTheNewestTipDecidesTheHide) {
    Step();
    c().ShowTipAtPosition({10, 20}, {0.5f, 0}, "first", 1.0f);
    c().ShowTipAtPosition({0, 520}, {0.5f, 1}, "second", 3.0f);
    Engine::UIRect& r = *tip->tipContent;
    EXPECT_EQ(r.AnchorMin(), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(r.AnchorMax(), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(r.Pivot(), (Engine::Vector2{0.5f, 1}));
    EXPECT_EQ(r.AnchoredPosition(), (Engine::Vector2{0, 520}));
    // The first tip's 1 s is over by now, but the second asked for 3 s. The tip must survive 2.0 s
    // and be gone at 3.1 s.
    Advance(2.0);
    EXPECT_TRUE(Shown("TipView"));
    Advance(1.1);
    EXPECT_FALSE(Shown("TipView"));
    EXPECT_EQ(c().Peek(), "HomeScreen") << "tips never enter the stack";
}

TEST_F(ScreenStackTest, CurrencyButtonFadesOutOnlyWhenNoGemScreenIsShowing) {
    // As first designed; as shipped the counter stays on screen.
    Tessera::AppSettings design = Tessera::ProfileManager::Instance()->GetAppSettings();
    design.playerFlowSettings = {};
    Tessera::ProfileManager::Instance()->SetAppSettings(design);
    Step();
    auto* group = c().currencyBalanceButton->GetComponent<Engine::UIGroup>();
    c().EnableCurrencyBalanceButton();
    Advance(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    UIExtentions::Activate(c().shopScreen.Get(), true);
    c().DisableCurrencyBalanceButton();
    Advance(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the shop still shows the balance";
    c().shopScreen->SetActive(false);
    c().DisableCurrencyBalanceButton();
    Advance(0.35);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

}  // namespace

namespace {

// A dialog opened over another hides the lower one's close button until it closes again.
TEST_F(ScreenStackTest, StackedDialogsShowOnlyTheTopCloseButton) {
    auto closeOf = [this](Engine::SceneObject* screen) {
        Engine::SceneObject* panel = S().CreateObject("Panel", screen);
        return S().CreateObject("Close", panel);
    };
    Engine::SceneObject* pauseClose = closeOf(c().pauseGameScreen.Get());
    Engine::SceneObject* shopClose = closeOf(c().shopScreen.Get());
    Step();
    Tessera::UIExtentions::Activate(c().pauseGameScreen.Get(), true);
    EXPECT_TRUE(pauseClose->ActiveSelf());
    Tessera::UIExtentions::Activate(c().shopScreen.Get(), true);
    EXPECT_FALSE(pauseClose->ActiveSelf());
    EXPECT_TRUE(shopClose->ActiveSelf());
    Tessera::UIExtentions::Deactivate(c().shopScreen.Get());
    Advance(0.4);
    EXPECT_TRUE(pauseClose->ActiveSelf());
}

}  // namespace
