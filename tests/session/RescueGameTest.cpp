#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "platform/Button.h"
#include "platform/RecordingAudioDevice.h"
#include "platform/UIGroup.h"
#include "profile/RewardAddAnimation.h"
#include "session/RescueGameFixture.h"
#include "shell/AudioController.h"
#include "shell/InputManager.h"
#include "support/DesignFlow.h"
#include "types/PreferenceKeys.h"

namespace Tessera::Testing {
namespace {

class RescueGameTest : public RescueGameFixture {};

TEST_F(RescueGameTest, EndOfAGameOffersTheRescueAndPausesThePlay) {
    Start();
    EndGame();
    ASSERT_TRUE(RescueShown());
    EXPECT_FALSE(GameOverShown());
    // Comparing the whole list, not just its last entry, also proves that no game-over event was
    // raised along with the pause.
    EXPECT_EQ(events, std::vector<std::string>{"paused"});
    EXPECT_EQ(rescue->txtTitle->GetText(), "No space left!");
    EXPECT_EQ(rescue->txtRescueGemAmount->GetText(), std::to_string(RescuePrice()));
    // No advert facade: the advert button is dimmed and does not click.
    Engine::Button* ads = rescue->BtnRescueWithAds.Get();
    EXPECT_FALSE(ads->Interactable());
    EXPECT_FLOAT_EQ(ads->GetComponent<Engine::UIGroup>()->Alpha(), RescueGame::kDimmedOpacity);
}

TEST_F(RescueGameTest, RescuePaidWithExactlyThePriceContinuesTheGame) {
    // The balance equals the price, the lowest one that may pay. A check that asked for more than
    // the price would refuse here.
    SetGems(RescuePrice());
    Start();
    EndGame();
    ASSERT_TRUE(RescueShown());
    rescue->OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 0);
    // Looks 0.1 s before the resume is due and then 0.1 s after it, which pins the delay from both
    // sides. The gems were already gone at the press.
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
    // The clock already stands 0.1 s past the resume, so waiting the full block length ends just
    // after touches come back.
    h.Advance(RescueGame::kTouchBlockAfterRescue);
    EXPECT_TRUE(InputManager::IsTouchAvailable());

    // Once per game: the next end goes straight to the game-over screen.
    EndAgain();
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(GameOverShown());
    EXPECT_EQ(events.back(), "over Classic");
}

TEST_F(RescueGameTest, TheOfferKeepsTheGameStoredUntilTheRescueIsUsedOrDeclined) {
    const auto stored = [] {
        const std::string text = Engine::Preferences().GetString("gameProgress_Classic");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    };
    for (const bool rescued : {true, false}) {
        SCOPED_TRACE(rescued ? "rescued" : "declined");
        SetGems(100);
        Start();
        EndGame();
        ASSERT_TRUE(RescueShown());
        // Stored as it ended, with the end's reason, and nothing recorded yet.
        nlohmann::json record = stored();
        ASSERT_TRUE(record.is_object());
        EXPECT_EQ(record["awaitingRescue"], true);
        EXPECT_EQ(record["gameOverReason"], static_cast<int>(GameOverReason::GRID_FILLED));
        EXPECT_EQ(record["score"], ui->scoreManager->Score);
        EXPECT_EQ(ProfileManager::Instance()->GetTotalScore(GameMode::Classic), 0);
        if (rescued) {
            rescue->OnContinueWithGemsButtonPressed();
            h.Advance(RescueGame::kResumeDelay + 0.1);
            // At once, not at the next save: a restart must not offer a paid rescue again.
            record = stored();
            EXPECT_EQ(record["awaitingRescue"], false);
            EXPECT_EQ(record["rescueDone"], true);
        } else {
            rescue->OnCloseButtonPressed();
            EXPECT_TRUE(stored().is_null());
            EXPECT_EQ(ProfileManager::Instance()->GetTotalScore(GameMode::Classic),
                      ui->scoreManager->Score);
        }
        h.Advance(3.0);
        ui->ResetGame();
        Engine::Preferences().DeleteAll();
        events.clear();
    }
}

TEST_F(RescueGameTest, ARescuedGameEndedByTwoQuickDropsEndsOnce) {
    SetGems(100);
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    h.Advance(RescueGame::kResumeDelay + RescueGame::kTouchBlockAfterRescue + 0.1);
    ASSERT_TRUE(ui->rescueDone);

    // Two free cells in different rows and columns, everything else full: each dot clears its
    // own cross, and the 3 x 3 square left in the tray fits in neither.
    const int n = gamePlay->BoardSize();
    std::vector<std::pair<int, int>> keep;
    for (int r = 0; r < n && keep.size() < 2; ++r)
        for (int c = 0; c < n && keep.size() < 2; ++c)
            if (Cell(r, c).isAvailable &&
                (keep.empty() || (keep[0].first != r && keep[0].second != c)))
                keep.emplace_back(r, c);
    ASSERT_EQ(keep.size(), 2u);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (Cell(r, c).isAvailable && std::pair(r, c) != keep[0] && std::pair(r, c) != keep[1])
                Cell(r, c).PlaceBlock("B1");
    Deal(0, "Dot");
    Deal(1, "Dot");
    Deal(2, "Square3");
    events.clear();
    // The second drop falls before the first drop's fit check: both checks find no room.
    ASSERT_TRUE(GameDriver::Drop(0, keep[0].first, keep[0].second));
    h.Advance(0.2);
    ASSERT_TRUE(GameDriver::Drop(1, keep[1].first, keep[1].second));
    h.Advance(0.7 + GamePlayUI::kGameOverMessageSeconds + 1.0);

    ASSERT_TRUE(GameOverShown());
    EXPECT_EQ(events, std::vector<std::string>{"over Classic"});
    const int score = ui->scoreManager->Score;
    EXPECT_EQ(ProfileManager::Instance()->GetTotalScore(GameMode::Classic), score);
    EXPECT_EQ(Engine::Preferences().GetInt(PreferenceKeys::kGameOverId, 0), 1);
    const int reward =
        GameOver::RewardFor(settings->giveFixedReward, settings->fixedRewardAmount,
                            settings->rewardPerLineCompleted, ui->totalLinesCompleted);
    EXPECT_EQ(Gems(), 100 - RescuePrice() + reward);
}

// Presses the gem button twice and the close button once during a single resume delay. Only the
// first press may count: one price is taken and the game goes on.
TEST_F(RescueGameTest, OneRescueIsPaidOnce) {
    SetGems(100);
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    // Neither a second press nor the close button act while the gems are on their way.
    h.Advance(0.5);
    rescue->OnContinueWithGemsButtonPressed();
    rescue->OnCloseButtonPressed();
    // Together with the 0.5 s above, this runs past the resume that the first press started.
    h.Advance(RescueGame::kResumeDelay);
    EXPECT_EQ(Gems(), 100 - RescuePrice());
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_FALSE(GameOverShown());
}

TEST_F(RescueGameTest, TooFewGemsOpenTheShopAndKeepTheOffer) {
    // One gem short, the highest balance that must still be refused.
    SetGems(RescuePrice() - 1);
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), RescuePrice() - 1);
    // The refusal is remembered in this flag, which is set before the retry below. Without a
    // refused payment a retry does nothing, as the next test shows.
    EXPECT_TRUE(rescue->attemptedRescueWithGems);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_TRUE(RescueShown());
    // Lets more time go by to prove that the refused press did not start a delayed resume.
    h.Advance(2.0);
    EXPECT_TRUE(RescueShown());
    EXPECT_FALSE(ui->rescueDone);

    // Gems bought in the shop: a retry pays and rescues.
    CurrencyManager::Instance()->AddGems(1);
    // The one gem added brings the balance to exactly the price, so the retry leaves 0.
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
    // 100 gems would cover the price, so an unchanged balance shows that the retry was stopped by
    // the missing refusal, not by a lack of gems.
    rescue->ReattemptRescueWithGems();
    EXPECT_EQ(Gems(), 100);
}

TEST_F(RescueGameTest, ClosingEndsTheGameBeforeTheOfferCloses) {
    Start();
    EndGame();
    h.Advance(0.3);
    rescue->OnCloseButtonPressed();
    // The suffix in the log tells that the offer was still up when the event was raised. No time
    // passes after the press, so the event, the closing and the game-over screen all happen within
    // it.
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "over Classic (rescue shown)"}));
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(GameOverShown());
    EXPECT_FALSE(ui->rescueDone);
}

TEST_F(RescueGameTest, OnlyTheRescueAdvertTagRescuesAndOnlyWhileTheOfferShows) {
    Start();
    EndGame();
    // The reward event is shared by different adverts and tells them apart by its tag, so a reward
    // for another purpose must leave the offer alone.
    AdManager::OnRewardedAdRewardedEvent.Raise("changeShape");
    EXPECT_TRUE(RescueShown());
    EXPECT_FALSE(ui->rescueDone);
    AdManager::OnRewardedAdRewardedEvent.Raise("RescueGame");
    // An advert rescues within the event itself; the resume delay of the gem payment does not
    // apply.
    EXPECT_FALSE(RescueShown());
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_EQ(events.back(), "resumed");

    // A late reward after the screen has closed clears nothing more.
    Cell(3, 3).PlaceBlock("B1");
    // The block just placed lies in the middle that a rescue frees. If the late reward still
    // rescued, the cell would be available again.
    AdManager::OnRewardedAdRewardedEvent.Raise("RescueGame");
    EXPECT_FALSE(Cell(3, 3).isAvailable);
}

TEST_F(RescueGameTest, GemsPaidFlyFromTheCounterToTheOffer) {
    SetGems(RescuePrice());
    Start();
    EndGame();
    rescue->OnContinueWithGemsButtonPressed();
    auto* flight = h.GetScene().FindComponent<RewardAddAnimation>(true);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->Owner()->Parent(), h.Find("Canvas"));
    // Read before any time passes, so the flight still stands at its starting point, the icon of
    // the gem counter.
    EXPECT_EQ(flight->GetTransform().Position(),
              h.Find("Canvas/CurrencyBalanceButton/ShopButtonGemsIcon")->GetTransform().Position());
    EXPECT_EQ(flight->elementMovePosition, rescue->gemsIcon->GetTransform().Position());
}

TEST_F(RescueGameTest, TheGemCounterShowsWhileTheOfferOrTheGameOverShows) {
    UseDesignFlow();  // as shipped the counter stays
    Start();
    EndGame();
    h.Advance(0.35);
    EXPECT_FLOAT_EQ(CounterAlpha(), 1.0f);
    rescue->OnCloseButtonPressed();
    h.Advance(0.35);
    ASSERT_TRUE(GameOverShown());
    EXPECT_FLOAT_EQ(CounterAlpha(), 1.0f) << "the game-over screen still deals in gems";
    gameOver->OnReplayButtonPressed();
    h.Advance(0.5);
    ASSERT_FALSE(GameOverShown());
    EXPECT_FLOAT_EQ(CounterAlpha(), 0.0f);
}

TEST_F(RescueGameTest, EndOfGameButtonsWaitForTheGateAndGiveFeedbackBeforeActing) {
    // One button to press. onGameOver tells which screen it belongs to, and acted reports whether
    // the press took effect; a null acted means that only the click sound can be checked.
    struct Case {
        const char* name;
        bool onGameOver;
        std::function<void()> press;
        std::function<bool()> acted;
    };
    // The replay and home cases recognise their effect by a score of 0, so the score before the
    // press must be something else; the assertion in the loop makes sure of it.
    const int score = settings->blockScore;  // the dot that ends the game
    const Case cases[] = {
        {"gems", false, [&] { rescue->OnContinueWithGemsButtonPressed(); },
         [&] { return Gems() == 100 - RescuePrice(); }},
        // Adverts are off: the press is only heard.
        {"advert", false, [&] { rescue->OnContinueWithWatchVideoButtonPressed(); }, nullptr},
        {"close", false, [&] { rescue->OnCloseButtonPressed(); }, [&] { return GameOverShown(); }},
        {"replay", true, [&] { gameOver->OnReplayButtonPressed(); },
         [&] { return ui->scoreManager->Score == 0; }},
        {"home", true, [&] { gameOver->OnHomeButtonPressed(); },
         [&] { return ui->scoreManager->Score == 0; }},
    };
    auto& sound = static_cast<Engine::RecordingAudioDevice&>(Engine::GetAudioDevice());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(100);
        // Each case plays a fresh game, not the rescued one of an earlier case.
        ui->ResetGame();
        // Start continues a stored game if there is one, so the record has to go first or the
        // score of an earlier case could come back.
        GameProgressTracker::Instance()->ClearProgressData();
        Start();
        EndGame();
        ASSERT_TRUE(RescueShown());
        if (c.onGameOver) {
            // The game-over screen is reached by declining the offer, just as a player would.
            rescue->OnCloseButtonPressed();
            ASSERT_TRUE(GameOverShown());
        }
        ASSERT_EQ(ui->scoreManager->Score, score);
        h.Advance(0.3);
        InputManager::Instance()->DisableTouchForDelay(1.0f);
        // Cleared after the set-up, because the close press above makes a click of its own.
        sound.Clear();
        c.press();
        // The gate is shut for 1 s, so this press must give neither sound nor effect. The same
        // press is repeated 1.05 s later, when the gate is open again.
        EXPECT_TRUE(sound.OneShots().empty());
        if (c.acted) {
            EXPECT_FALSE(c.acted());
        }
        h.Advance(1.05);
        c.press();
        ASSERT_FALSE(sound.OneShots().empty());
        // The first sound has to be the click; sounds of the action itself may only follow it.
        EXPECT_EQ(sound.OneShots().front().clip, AudioController::Instance()->btnPressSound);
        if (c.acted) {
            EXPECT_TRUE(c.acted());
        }
        // Lets a paid resume run out, then hides both screens by hand, so the next case does not
        // inherit an open one.
        h.Advance(2.0);
        rescue->Owner()->SetActive(false);
        gameOver->Owner()->SetActive(false);
    }
}

TEST_F(RescueGameTest, ModeWithoutRescueGoesStraightToGameOver) {
    // Must be set before the game ends. The log then holds no "paused" either, since that belongs
    // to the offer.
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
    // The number stands for no reason with a title. The known reason afterwards proves that the
    // call does write titles, so the unchanged text is not an accident.
    rescue->SetRescueReason(static_cast<GameOverReason>(7));
    EXPECT_EQ(rescue->txtTitle->GetText(), "before");
    rescue->SetRescueReason(GameOverReason::BOMB_BLAST);
    EXPECT_EQ(rescue->txtTitle->GetText(), "The bomb exploded!");
}

}  // namespace
}  // namespace Tessera::Testing
