#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "board/BoardGenerator.h"
#include "board/Bomb.h"
#include "board/GameFixture.h"
#include "board/ProgressData.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace Tessera::Testing {
namespace {

class BombTest : public GameFixture {
protected:
    int Counter(int r, int c) {
        const Bomb* bomb = Cell(r, c).thisBomb.Get();
        return bomb == nullptr ? -100 : bomb->remainingCounter;
    }
    std::string Label(int r, int c) {
        const Bomb* bomb = Cell(r, c).thisBomb.Get();
        return bomb == nullptr ? "" : bomb->txtCounter->GetText();
    }
    /// The one bomb on the board, or none.
    std::optional<BombInfo> OnlyBomb() {
        const auto bombs = gamePlay->GetAllBombInfo();
        if (bombs.size() != 1)
            return std::nullopt;
        return bombs.front();
    }
};

TEST_F(BombTest, BombAfterTheFifthDropCountsDownAndEndsTheGameAfterTheFourteenth) {
    // The test's own rhythm, whatever the shipped one: a bomb every 5 drops, 9 moves each.
    settings->addBombAfterMoves = 5;
    settings->blastModeCounter = 9;
    Start(GameMode::Blast);
    for (int drop = 1; drop <= 4; ++drop)
        ui->OnShapePlaced();
    h.Step();
    EXPECT_TRUE(gamePlay->GetAllBombInfo().empty());
    EXPECT_FALSE(Engine::Preferences().HasKey("bombTip"));

    ui->OnShapePlaced();  // the 5th: a bomb that this move does not count down
    h.Advance(0.5);
    const auto bomb = OnlyBomb();
    ASSERT_TRUE(bomb);
    const int r = bomb->rowId;
    const int c = bomb->columnId;
    EXPECT_EQ(Counter(r, c), 9);
    EXPECT_EQ(Label(r, c), "9");
    EXPECT_TRUE(Cell(r, c).isBomb);
    EXPECT_TRUE(Cell(r, c).isFilled);
    EXPECT_FALSE(Cell(r, c).isAvailable);
    EXPECT_FALSE(Cell(r, c).HitAreaEnabled());
    EXPECT_EQ(Cell(r, c).thisBomb->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(Engine::Preferences().GetInt("bombTip"), 1);

    ui->OnShapePlaced();  // the 6th
    EXPECT_EQ(Counter(r, c), 8);
    EXPECT_EQ(Label(r, c), "9");  // the label changes half-way through its pulse
    h.Advance(0.2);
    EXPECT_EQ(Label(r, c), "8");

    for (int drop = 7; drop <= 13; ++drop) {
        ui->OnShapePlaced();
        h.Advance(0.5);
    }
    EXPECT_EQ(gamePlay->GetAllBombInfo().size(), 2u);  // the next one came with the 10th
    EXPECT_EQ(Counter(r, c), 1);
    EXPECT_FALSE(ui->IsEnding());

    ui->OnShapePlaced();  // the 14th: 0, and the game ends when the pulse is over, 0.3 s later
    EXPECT_EQ(Counter(r, c), 0);
    h.Advance(0.28);
    EXPECT_FALSE(ui->IsEnding());
    h.Advance(0.07);
    EXPECT_TRUE(ui->IsEnding());
    EXPECT_EQ(ui->currentGameOverReason, GameOverReason::BOMB_BLAST);
}

TEST_F(BombTest, ALineClearRemovesItsBombEvenOnTheMoveThatBringsItToZero) {
    Start(GameMode::Blast);
    // Row 0 full but for (0, 0); the bomb at the row's far end is cleared last, 0.09 s late.
    Fill({".######."});
    Cell(0, 7).PlaceBomb(1);
    h.Advance(0.5);
    ASSERT_NE(Deal(0, "Dot"), nullptr);
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(0.1);
    EXPECT_TRUE(Cell(0, 7).isAvailable);
    EXPECT_FALSE(Cell(0, 7).isFilled);
    EXPECT_FALSE(Cell(0, 7).isBomb);
    EXPECT_TRUE(Cell(0, 7).HitAreaEnabled());
    h.Advance(1.0);
    EXPECT_FALSE(ui->IsEnding());
    EXPECT_FALSE(Cell(0, 7).thisBomb);
    EXPECT_EQ(Cell(0, 7).blockImage->Owner()->ChildCount(), 0u);
    EXPECT_EQ(Board()[0], "........");
}

// The ring's burst is for the eye: however often a bomb pulses or shows again (a preview over
// its line hides and shows it), the pieces and bombs a seeded game deals next stay the same.
TEST_F(BombTest, TheRingEffectLeavesTheGamesRandomDrawsAlone) {
    Start(GameMode::Blast);
    Cell(0, 0).PlaceBomb(9);
    h.Advance(0.5);
    Bomb* bomb = Cell(0, 0).thisBomb.Get();
    ASSERT_NE(bomb, nullptr);
    Engine::Random::Seed(42);
    const int expected = Engine::Random::Range(0, INT_MAX);

    Engine::Random::Seed(42);
    bomb->GamePlayUI_OnShapePlacedEvent();
    h.Advance(2 * Bomb::kPulseSeconds + 0.1);
    ASSERT_TRUE(bomb->ringParticle->ActiveInHierarchy());  // the pulse showed and played it
    bomb->ringParticle->SetActive(false);
    bomb->ringParticle->SetActive(true);
    EXPECT_EQ(Engine::Random::Range(0, INT_MAX), expected);
}

TEST_F(BombTest, BombsGoOnlyToFreeCells) {
    Start(GameMode::Blast);
    std::vector<std::string> full(8, "########");
    Fill(full);
    EXPECT_EQ(gamePlay->GetRandomEmptyBlock(), nullptr);
    gamePlay->PlaceBombAtRandomPlace();
    h.Step();
    EXPECT_TRUE(gamePlay->GetAllBombInfo().empty());

    ui->ResetGame();
    Start(GameMode::Blast);
    full[5][2] = '.';
    Fill(full);
    gamePlay->PlaceBombAtRandomPlace();
    const auto bomb = OnlyBomb();
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->rowId, 5);
    EXPECT_EQ(bomb->columnId, 2);
    EXPECT_EQ(bomb->remainCounter, settings->blastModeCounter);
}

TEST_F(BombTest, BlastRescueRemovesBombsWithFewerThanFiveMovesLeft) {
    Start(GameMode::Blast);
    const std::vector<std::pair<int, int>> counters = {{0, 1}, {4, 2}, {5, 3}, {9, 4}};
    for (const auto& [counter, column] : counters)
        Cell(2, column).PlaceBomb(counter);
    h.Advance(0.5);
    gamePlay->PerfromRescueAction(GameOverReason::BOMB_BLAST);
    EXPECT_TRUE(Cell(2, 1).isAvailable);  // freed at once
    EXPECT_TRUE(Cell(2, 2).HitAreaEnabled());
    h.Advance(0.5);
    const auto bombs = gamePlay->GetAllBombInfo();
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[0].columnId, 3);
    EXPECT_EQ(bombs[0].remainCounter, 5);
    EXPECT_EQ(bombs[1].columnId, 4);
    EXPECT_EQ(Board()[2], "...BB...");
    EXPECT_FALSE(Cell(2, 1).blockImage->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(Cell(2, 3).blockImage->GetColor().a, 0.0f);  // the empty look under a bomb
    Cell(2, 1).Highlight("B4", Engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Cell(2, 1).blockImage->GetColor().a,
                    1.0f);                  // a preview on the freed cell shows
    EXPECT_EQ(ui->totalLinesCompleted, 0);  // pieces still fit: no middle clear
}

TEST_F(BombTest, ABombPlacedWhileTheLastOneShrinksStays) {
    Start(GameMode::Blast);
    Cell(1, 1).PlaceBomb(3);
    h.Advance(0.5);
    Cell(1, 1).ClearBombExplicitly();
    h.Advance(0.1);
    Cell(1, 1).PlaceBomb(7);
    h.Advance(0.5);
    EXPECT_TRUE(Cell(1, 1).isBomb);
    EXPECT_EQ(Counter(1, 1), 7);
    EXPECT_EQ(Cell(1, 1).GetRemainingCounter(), 7);
    EXPECT_EQ(Cell(1, 1).blockImage->Owner()->ChildCount(), 1u);
    EXPECT_TRUE(Cell(1, 1).thisBomb->Owner()->ActiveInHierarchy());
}

TEST_F(BombTest, SavingAndContinuingKeepsEveryBomb) {
    Start(GameMode::Blast);
    Cell(0, 0).PlaceBomb(9);
    Cell(4, 6).PlaceBomb(5);
    Cell(7, 7).PlaceBomb(2);
    h.Advance(0.5);
    ui->OnShapePlaced();  // counts them down and saves a second later
    h.Advance(1.2);
    const auto stored =
        nlohmann::ordered_json::parse(Engine::Preferences().GetString("gameProgress_Blast"));
    EXPECT_EQ(stored["allBombInfo"].dump(), R"([{"rowId":0,"columnId":0,"remainCounter":8},)"
                                            R"({"rowId":4,"columnId":6,"remainCounter":4},)"
                                            R"({"rowId":7,"columnId":7,"remainCounter":1}])");
    // A bomb cell is stored as occupied with the look it has under the bomb.
    EXPECT_EQ(stored["gridData"][4],
              "True-Empty,True-Empty,True-Empty,True-Empty,True-Empty,"
              "True-Empty,False-Empty,True-Empty");

    ui->ResetGame();
    h.Step();
    ui->StartGamePlay(GameMode::Blast);
    h.Advance(0.5);
    const auto bombs = gamePlay->GetAllBombInfo();
    ASSERT_EQ(bombs.size(), 3u);
    EXPECT_EQ(Counter(0, 0), 8);
    EXPECT_EQ(Counter(4, 6), 4);
    EXPECT_EQ(Counter(7, 7), 1);
    EXPECT_EQ(Label(7, 7), "1");
    EXPECT_FALSE(Cell(4, 6).isAvailable);
    EXPECT_FALSE(Cell(4, 6).HitAreaEnabled());
    ui->OnShapePlaced();  // the restored bombs count on
    EXPECT_EQ(Counter(7, 7), 0);

    // A stored bomb outside the board is skipped.
    ProgressData saved;
    saved.allBombInfo = {{8, 0, 3}, {-1, 2, 3}, {2, 2, 6}};
    ui->ResetGame();
    h.Step();
    gamePlay->boardGenerator->GenerateBoard(&saved);
    h.Advance(0.5);
    ASSERT_TRUE(OnlyBomb());
    EXPECT_EQ(OnlyBomb()->remainCounter, 6);
}

}  // namespace
}  // namespace Tessera::Testing
