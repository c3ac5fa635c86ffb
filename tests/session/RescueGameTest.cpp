#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/UIGroup.h"
#include "session/RescueGameFixture.h"
#include "ui/InputManager.h"

namespace Tessera::Testing {
namespace {

class RescueGameTest : public RescueGameFixture {};

TEST_F(RescueGameTest, EndOfAGameOffersTheRescueAndPausesThePlay) {
    Start();
    EndGame();
    ASSERT_TRUE(RescueShown());
    EXPECT_FALSE(GameOverShown());
    EXPECT_EQ(events, std::vector<std::string>{"paused"});
    EXPECT_EQ(rescue->txtTitle->GetText(), "No space left!");
    EXPECT_EQ(rescue->txtRescueGemAmount->GetText(), "35");
    // No advert facade: the advert button is dimmed and does not click.
    Engine::Button* ads = rescue->BtnRescueWithAds.Get();
    EXPECT_FALSE(ads->Interactable());
    EXPECT_FLOAT_EQ(ads->GetComponent<Engine::UIGroup>()->Alpha(), RescueGame::kDimmedOpacity);
}

TEST_F(RescueGameTest, RescuePaidWithExactlyThePriceContinuesTheGame) {
    SetGems(35);
    Start();
    EndGame();
    ASSERT_TRUE(RescueShown());
    rescue->OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 0);
    h.Advance(RescueGame::kResumeDelay - 0.1);
    EXPECT_TRUE(RescueShown());
    h.Advance(0.2);
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_FALSE(ui->IsEnding());
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "resumed"}));
    // The middle of the board is free again and touches wait a moment.
    EXPECT_TRUE(Cell(3, 3).isAvailable);
    EXPECT_FALSE(InputManager::IsTouchAvailable());
    h.Advance(RescueGame::kTouchBlockAfterRescue);
    EXPECT_TRUE(InputManager::IsTouchAvailable());

    // Once per game: the next end goes straight to the game-over screen.
    EndAgain();
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(GameOverShown());
    EXPECT_EQ(events.back(), "over Classic");
}

TEST_F(RescueGameTest, OneRescueIsPaidOnce) {
    SetGems(100);
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    // Neither a second press nor the close button act while the gems are on their way.
    h.Advance(0.5);
    rescue->OnContinueWithGemsButtonPressed();
    rescue->OnCloseButtonPressed();
    h.Advance(RescueGame::kResumeDelay);
    EXPECT_EQ(Gems(), 65);
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_FALSE(GameOverShown());
}

TEST_F(RescueGameTest, TooFewGemsOpenTheShopAndKeepTheOffer) {
    SetGems(34);
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 34);
    EXPECT_TRUE(rescue->attemptedRescueWithGems);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_TRUE(RescueShown());
    h.Advance(2.0);
    EXPECT_TRUE(RescueShown());
    EXPECT_FALSE(ui->rescueDone);

    // Gems bought in the shop: a retry pays and rescues.
    CurrencyManager::Instance()->AddGems(1);
    rescue->ReattemptRescueWithGems();
    EXPECT_EQ(Gems(), 0);
    h.Advance(RescueGame::kResumeDelay + 0.1);
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_FALSE(RescueShown());
}

TEST_F(RescueGameTest, RetryWithoutARefusedPaymentDoesNothing) {
    SetGems(100);
    Start();
    EndGame();
    rescue->ReattemptRescueWithGems();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(RescueGameTest, ClosingEndsTheGameBeforeTheOfferCloses) {
    Start();
    EndGame();
    h.Advance(0.3);
    rescue->OnCloseButtonPressed();
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "over Classic (rescue shown)"}));
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(GameOverShown());
    EXPECT_FALSE(ui->rescueDone);
}

TEST_F(RescueGameTest, OnlyTheRescueAdvertTagRescues) {
    Start();
    EndGame();
    rescue->OnRewardedAdRewarded("changeShape");
    EXPECT_TRUE(RescueShown());
    EXPECT_FALSE(ui->rescueDone);
    rescue->OnRewardedAdRewarded("RescueGame");
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_EQ(events.back(), "resumed");
}

TEST_F(RescueGameTest, ModeWithoutRescueGoesStraightToGameOver) {
    settings->classicModeSettings.allowRescueGame = false;
    Start();
    EndGame();
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(GameOverShown());
    EXPECT_EQ(events, std::vector<std::string>{"over Classic"});
}

TEST_F(RescueGameTest, UnknownReasonLeavesTheTitle) {
    h.Advance(0.2);  // the language is adopted
    rescue->txtTitle->SetText("before");
    rescue->SetRescueReason(static_cast<GameOverReason>(7));
    EXPECT_EQ(rescue->txtTitle->GetText(), "before");
    rescue->SetRescueReason(GameOverReason::BOMB_BLAST);
    EXPECT_EQ(rescue->txtTitle->GetText(), "The bomb exploded!");
}

}  // namespace
}  // namespace Tessera::Testing
