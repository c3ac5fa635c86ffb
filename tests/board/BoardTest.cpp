#include <gtest/gtest.h>

#include "platform/ParticleEffect.h"

#include "board/BoardGenerator.h"
#include "board/BoardLook.h"
#include "board/GameFixture.h"
#include "board/ProgressData.h"
#include "platform/HitArea.h"
#include "platform/UIRect.h"

namespace Tessera::Testing {
namespace {

class BoardTest : public GameFixture {};

TEST_F(BoardTest, CellsAreLaidOutAroundTheBoardCentre) {
    settings->classicModeSettings.blockSize = 100;
    settings->classicModeSettings.blockSpace = 10;
    Start();
    ASSERT_EQ(gamePlay->BoardSize(), 8);
    const auto pos = [&](int r, int c) { return Cell(r, c).Owner()->Rect()->AnchoredPosition(); };
    EXPECT_EQ(pos(0, 0), Engine::Vector2(-385, 385));
    EXPECT_EQ(pos(7, 7), Engine::Vector2(385, -385));
    EXPECT_EQ(pos(1, 2), Engine::Vector2(-165, 275));
    EXPECT_EQ(Cell(1, 2).Owner()->Name(), "block-12");
    EXPECT_EQ(Cell(1, 2).RowId(), 1);
    EXPECT_EQ(Cell(1, 2).ColumnId(), 2);
    EXPECT_EQ(gamePlay->GetEntireColumn(3)[5], &Cell(5, 3));

    // Without gaps the grid is n * s wide and the first centre lies s / 2 inside the corner.
    ui->ResetGame();
    settings->classicModeSettings.blockSpace = 0;
    Start();
    EXPECT_EQ(pos(0, 0), Engine::Vector2(-350, 350));
    EXPECT_EQ(pos(7, 0), Engine::Vector2(-350, -350));
}

TEST_F(BoardTest, RestoresCellsFromStoredStrings) {
    Start();
    ProgressData saved;
    const std::string free = "True-Empty";
    saved.gridData = {
        "False-B3,True-B5,maybe-B2,FALSE-B4-extra,true-x,True-Empty,True-Empty,True-Empty,"
        "False-B1",             // nine cells: the ninth is ignored
        "True-Empty,False-B6",  // a short row leaves the rest free
        "True-Empty",
        "True-Empty",
        "True-Empty",
        "True-Empty",
        "True-Empty",
        "True-Empty",
        "False-B2,False-B2",  // a ninth row is ignored
    };
    ui->ResetGame();
    h.Step();
    gamePlay->boardGenerator->GenerateBoard(&saved);
    ASSERT_EQ(gamePlay->BoardSize(), 8);
    EXPECT_EQ(Board()[0], "#.##....");
    EXPECT_EQ(Board()[1], ".#......");
    for (int r = 2; r < 8; ++r)
        EXPECT_EQ(Board()[r], "........") << r;
    EXPECT_EQ(Cell(0, 0).assignedSpriteTag, "B3");
    EXPECT_EQ(Cell(0, 2).assignedSpriteTag, "B2");  // an unreadable flag occupies
    EXPECT_EQ(Cell(0, 3).assignedSpriteTag, "B4");  // the tag is cut at its first "-"
    EXPECT_EQ(Cell(0, 1).assignedSpriteTag, "Empty");
    EXPECT_FALSE(Cell(0, 0).HitAreaEnabled());
    EXPECT_TRUE(Cell(0, 1).HitAreaEnabled());
    EXPECT_EQ(BoardGenerator::RowStatus(gamePlay->allRows[1]),
              "True-Empty,False-B6,True-Empty,True-Empty,True-Empty,True-Empty,True-Empty,"
              "True-Empty");
}

TEST_F(BoardTest, CellStatesFollowHighlightPlaceResetAndClear) {
    Start();
    Block& cell = Cell(2, 2);
    cell.Highlight("B4", Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(cell.isFilled);
    EXPECT_TRUE(cell.isAvailable);
    cell.Reset();
    EXPECT_FALSE(cell.isFilled);
    EXPECT_FALSE(cell.blockImage->Owner()->ActiveSelf());

    cell.PlaceBlock("B2");
    cell.Highlight("B4", Engine::Color(1, 0, 0, 1));
    cell.Reset();  // back to the sprite it was placed with, not the preview's
    EXPECT_EQ(cell.blockImage->Sprite(), BoardLook::BlockSprite("B2"));
    EXPECT_TRUE(cell.isFilled);
    EXPECT_FALSE(cell.isAvailable);

    cell.Clear();  // free at once, before its effect has run
    EXPECT_TRUE(cell.isAvailable);
    EXPECT_FALSE(cell.isFilled);
    EXPECT_TRUE(cell.HitAreaEnabled());
    EXPECT_EQ(cell.assignedSpriteTag, cell.defaultSpriteTag);
    h.Advance(1.0);
    EXPECT_FALSE(cell.blockImage->Owner()->ActiveSelf());

    // A block placed while the clearing effect runs keeps its look.
    cell.PlaceBlock("B3");
    cell.Clear();
    h.Step(2);
    cell.PlaceBlock("B5");
    h.Advance(1.0);
    EXPECT_TRUE(cell.blockImage->Owner()->ActiveSelf());
    EXPECT_EQ(cell.blockImage->Sprite(), BoardLook::BlockSprite("B5"));
    EXPECT_EQ(cell.blockImage->GetTransform().LocalScale(), Engine::Vector3::One());
    EXPECT_FLOAT_EQ(cell.blockImage->GetColor().a, 1.0f);
}

TEST_F(BoardTest, LineCompletionAndHighlightCaches) {
    Start();
    Fill({"#######.", "", "", "", "", "", "", "."});
    EXPECT_FALSE(gamePlay->IsRowCompleted(0));
    Cell(0, 7).Highlight("B1", Engine::Color());  // a preview on the last free cell
    EXPECT_TRUE(gamePlay->CanHighlightRow(0));
    EXPECT_FALSE(gamePlay->CanHighlightColumn(7));

    gamePlay->HighlightRow(0, "B3", Engine::Color());
    gamePlay->HighlightRow(0, "B4", Engine::Color());  // cached: not highlighted again
    EXPECT_EQ(gamePlay->cachedHighlightingRows, std::vector<int>{0});
    EXPECT_EQ(Cell(0, 3).blockImage->Sprite(), "B3");
    gamePlay->StopHighlightingRow(0);
    EXPECT_TRUE(gamePlay->cachedHighlightingRows.empty());
    EXPECT_FALSE(Cell(0, 7).isFilled);  // the preview went with the row
    gamePlay->HighlightRow(0, "B4", Engine::Color());
    EXPECT_EQ(Cell(0, 3).blockImage->Sprite(), "B4");

    // Excluded lines stay drawn and cached; the others are undone; both lists are emptied.
    gamePlay->HighlightColumn(2, "B4", Engine::Color());
    gamePlay->highlightingRows = {0};
    gamePlay->highlightingColumns = {2};
    gamePlay->StopHighlight({0}, {});
    EXPECT_EQ(gamePlay->cachedHighlightingRows, std::vector<int>{0});
    EXPECT_TRUE(gamePlay->cachedHighlightingColumns.empty());
    EXPECT_TRUE(gamePlay->highlightingRows.empty());
    EXPECT_TRUE(Cell(0, 7).isFilled);
    EXPECT_FALSE(Cell(5, 2).isFilled);
}

// A drop's cells, the lines the board reports cleared, and where the score pops up: over
// the popup cell of the one line (the other axis at 0), at the board's middle for several.
TEST_F(BoardTest, PlaceReportsTheLinesItClearedAndWhereTheScorePopsUp) {
    Start();
    const int mid = GamePlay::kScorePopupCell;
    ASSERT_LT(mid, gamePlay->BoardSize());
    const auto at = [&](int r, int c) { return Cell(r, c).Owner()->Rect()->AnchoredPosition(); };

    const Placement none = gamePlay->Place({&Cell(3, 3)}, "", "B2");
    EXPECT_EQ(none.Lines(), 0);
    EXPECT_EQ(none.blocks, 1);
    EXPECT_EQ(gamePlay->ScorePopupPosition(none).XY(), Engine::Vector2(0, 0));
    EXPECT_FALSE(Cell(3, 3).isAvailable);

    Fill({"", "#####", "", "", "", "", "", ""});
    const Placement row = gamePlay->Place({&Cell(1, 5), &Cell(1, 6), &Cell(1, 7)}, "", "B2");
    EXPECT_EQ(row.rows, std::vector<int>{1});
    EXPECT_TRUE(row.columns.empty());
    EXPECT_EQ(row.blocks, 3);
    EXPECT_EQ(gamePlay->ScorePopupPosition(row).XY(), Engine::Vector2(0, at(1, mid).y));

    h.Advance(1.0);
    Fill({"......#", "......#", "......#", "", "......#", "......#", "......#", "......#"});
    const Placement column = gamePlay->Place({&Cell(3, 6)}, "", "B2");
    EXPECT_EQ(column.columns, std::vector<int>{6});
    EXPECT_EQ(gamePlay->ScorePopupPosition(column).XY(), Engine::Vector2(at(mid, 6).x, 0));

    h.Advance(1.0);
    Fill({".######", "#", "#", "#", "#", "#", "#", "#"});
    const Placement both = gamePlay->Place({&Cell(0, 0), &Cell(0, 7)}, "", "B2");
    EXPECT_EQ(both.rows, std::vector<int>{0});
    EXPECT_EQ(both.columns, std::vector<int>{0});
    EXPECT_EQ(gamePlay->ScorePopupPosition(both).XY(), Engine::Vector2(0, 0));
    h.Advance(1.0);
    EXPECT_EQ(Board()[0], "........");
}

struct ClearCase {
    int size;
    std::vector<std::vector<int>> steps;  // the cells freed by each 0.03 s step
};

class MiddleOutClear : public GameFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(MiddleOutClear, ClearsPairsFromTheMiddleEvery30Milliseconds) {
    const ClearCase& tc = GetParam();
    settings->classicModeSettings.boardSize = static_cast<BoardSize>(tc.size);
    Start();
    Fill({std::string(tc.size, '#')});
    const int linesBefore = ui->totalLinesCompleted;
    gamePlay->ClearRows({0});
    EXPECT_EQ(ui->totalLinesCompleted, linesBefore + 1);
    std::vector<bool> expectFree(tc.size, false);
    for (std::size_t s = 0; s < tc.steps.size(); ++s) {
        for (int c : tc.steps[s])
            expectFree[c] = true;
        for (int c = 0; c < tc.size; ++c)
            EXPECT_EQ(Cell(0, c).isAvailable, expectFree[c]) << "step " << s << " cell " << c;
        h.Advance(GamePlay::kClearStepSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MiddleOutClear,
                         ::testing::Values(ClearCase{8, {{3, 4}, {2, 5}, {1, 6}, {0, 7}}},
                                           ClearCase{9, {{4, 5}, {3, 6}, {2, 7}, {1, 8}, {0}}},
                                           ClearCase{5, {{2, 3}, {1, 4}, {0}}}));

// The clearing throws a burst in the colour of the piece that completed the line when the
// spin ends, and a second burst when the fade ends.
TEST_F(BoardTest, AClearedCellThrowsParticlesInThePiecesColour) {
    Start();
    Block& cell = Cell(1, 1);
    cell.PlaceBlock("B2");
    const Engine::Color piece(0.2f, 0.6f, 0.9f, 1);
    cell.Highlight("B2", piece);
    cell.Clear();
    auto* start = cell.startParticle->GetComponent<Engine::ParticleEffect>();
    EXPECT_EQ(start->StartColor(), piece);
    EXPECT_FALSE(cell.startParticle->ActiveSelf());
    h.Advance(0.25);  // the spin takes 0.2 s
    EXPECT_TRUE(cell.startParticle->ActiveSelf());
    ASSERT_FALSE(start->LiveParticles().empty());
    const Engine::Color dot = start->LiveParticles().front().color;  // fading: alpha falls
    EXPECT_EQ(Engine::Color(dot.r, dot.g, dot.b, 1), piece);
    EXPECT_FALSE(cell.clearParticle->ActiveSelf());
    h.Advance(0.1);  // the fade takes 0.3 s
    EXPECT_TRUE(cell.clearParticle->ActiveSelf());
    EXPECT_FALSE(
        cell.clearParticle->GetComponent<Engine::ParticleEffect>()->LiveParticles().empty());
}

TEST_F(BoardTest, RescueClearsTheMiddleLinesOfEveryBoardSize) {
    const std::vector<std::vector<int>> expected = {{1, 2, 3}, {1, 2, 3}, {2, 3, 4}, {2, 3, 4},
                                                    {3, 4, 5}, {3, 4, 5}, {4, 5, 6}, {4, 5, 6}};
    for (int n = 5; n <= 12; ++n) {
        ui->ResetGame();
        settings->classicModeSettings.boardSize = static_cast<BoardSize>(n);
        Start();
        EXPECT_EQ(gamePlay->GetMiddleLinesFromGrid(3), expected[n - 5]) << n;
    }

    // On a full 8 x 8 board the rescue clears rows and columns 2, 3, 4 and scores 6 lines.
    ui->ResetGame();
    settings->classicModeSettings.boardSize = BoardSize::BoardSize_8X8;
    Start();
    Fill(std::vector<std::string>(8, "########"));
    const int before = ui->scoreManager->Score;
    ui->currentGameOverReason = GameOverReason::GRID_FILLED;
    ui->OnRescueSuccessful();
    h.Advance(0.5);
    const std::vector<std::string> cross = {"##...###", "##...###", "........", "........",
                                            "........", "##...###", "##...###", "##...###"};
    EXPECT_EQ(Board(), cross);
    EXPECT_EQ(ui->totalLinesCompleted, 6);
    EXPECT_TRUE(ui->rescueDone);
    EXPECT_EQ(ui->scoreManager->Score - before,
              6 * settings->singleLineBreakScore + 30 * settings->multiLineScoreMultiplier);
}

// The cell under a point comes from arithmetic over the grid; it must be the cell the test of
// every hit area finds, on every board size, with taken cells, gaps, and a moved and scaled board.
TEST_F(BoardTest, TheCellUnderAPointIsTheOneTheHitAreasFind) {
    for (int n : {5, 8, 12}) {
        ui->ResetGame();
        settings->classicModeSettings.boardSize = static_cast<BoardSize>(n);
        Start();
        for (int r = 0; r < n; ++r)
            for (int c = (r % 3); c < n; c += 3)
                Cell(r, c).PlaceBlock("B1");
        for (const bool moved : {false, true}) {
            if (moved) {
                Engine::Transform& board = Cell(0, 0).Owner()->Parent()->GetTransform();
                board.SetLocalScale({0.8f, 0.8f, 1});
                board.SetPosition(board.Position() + Engine::Vector3{37, -21, 0});
                h.Step();
            }
            const Engine::Rect a = Cell(0, 0).thisCollider->WorldRect();
            const Engine::Rect b = Cell(n - 1, n - 1).thisCollider->WorldRect();
            int cells = 0;
            for (float y = b.y - 30; y < a.y + a.height + 30; y += 3.7f) {
                for (float x = a.x - 30; x < b.x + b.width + 30; x += 3.7f) {
                    Engine::HitArea* area = Engine::HitAreas::FirstAt({x, y});
                    const Block* expected = area == nullptr ? nullptr : area->GetComponent<Block>();
                    const Block* found = gamePlay->GetHittingBlock({x, y});
                    ASSERT_EQ(found, expected) << n << " " << moved << " at " << x << ", " << y;
                    cells += found != nullptr;
                }
            }
            EXPECT_GT(cells, n * n) << "free cells are found";
        }
    }
}

}  // namespace
}  // namespace Tessera::Testing
