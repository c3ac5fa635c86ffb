#include <gtest/gtest.h>

#include "board/GameFixture.h"
#include "platform/Camera.h"
#include "platform/Pointer.h"
#include "platform/UIGroup.h"

namespace Tessera::Testing {
namespace {

using Engine::PointerInput;
using Engine::Vector2;
using Engine::Vector3;

class PieceTest : public GameFixture {
protected:
    Vector2 Screen(Vector3 world) { return Engine::Camera::WorldToScreen(world); }
};

TEST_F(PieceTest, DropOnFreeCellsPlacesTheBlocksAndClearsCompletedLines) {
    Start();
    Fill({"#####...", "", "", "", "", "", "", ""});
    Deal(0, "Line3");
    const int before = ui->scoreManager->Score;
    ASSERT_TRUE(GameDriver::Drop(0, 0, 5));
    // The three blocks completed row 0; it clears from the middle outwards.
    EXPECT_TRUE(Piece(0) == nullptr);
    EXPECT_EQ(ui->totalLinesCompleted, 1);
    EXPECT_EQ(ui->scoreManager->Score - before,
              3 * settings->blockScore + settings->singleLineBreakScore);
    h.Advance(0.2);
    EXPECT_EQ(Board()[0], "........");
}

TEST_F(PieceTest, DropsThatMissAFreeCellAreRefused) {
    settings->classicModeSettings.blockSpace = 40;  // wide gaps between the cells
    Start();
    Fill({"", "", "", "###", "", "", "", ""});
    Deal(0, "Line3");
    const auto before = Board();
    struct Case {
        const char* what;
        int row, column;
        Vector3 nudge;
    };
    const float halfStep = (settings->classicModeSettings.blockSize + 40) / 2;
    for (const Case& tc : {Case{"off the board", 0, 6, {}}, Case{"over occupied cells", 3, 1, {}},
                           Case{"over the gaps", 5, 2, {halfStep, 0, 0}}}) {
        BlockShape* piece = Piece(0);
        ASSERT_NE(piece, nullptr) << tc.what;
        // Press, drag so that the first block lies at the target, release.
        const Vector3 cell = *GameDriver::CellCentre(tc.row, tc.column);
        const Vector2 start = Screen(piece->GetTransform().Position());
        PointerInput::Press(start);
        PointerInput::Move(start + Vector2{0, 40});
        const Vector3 offset = piece->activeBlocks.front()->GetTransform().Position() -
                               Engine::Camera::ScreenToWorld(start + Vector2{0, 40});
        PointerInput::Move(Screen(cell + tc.nudge - offset));
        PointerInput::Release(Screen(cell + tc.nudge - offset));
        EXPECT_EQ(Board(), before) << tc.what;
        EXPECT_EQ(Piece(0), piece) << tc.what;
        EXPECT_TRUE(gamePlay->highlightingRows.empty() && piece->highlightingBlocks.empty())
            << tc.what;
        h.Advance(0.3);  // back in its container
        EXPECT_EQ(piece->GetTransform().LocalPosition(), Vector3(0, 0, 0)) << tc.what;
    }
}

TEST_F(PieceTest, TwoBlocksOverOneCellAreRefused) {
    Start();
    BlockShape* piece = Deal(0, "Square2");
    // Shrunk, all four block centres lie inside one cell.
    piece->Owner()->SetParent(nullptr);
    piece->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    piece->GetTransform().SetPosition(*GameDriver::CellCentre(4, 4));
    EXPECT_FALSE(piece->TryPlacingShape());
    EXPECT_TRUE(Cell(4, 4).isAvailable);
}

TEST_F(PieceTest, PreviewMarksCellsAndTheLinesTheyWouldComplete) {
    Start();
    Fill({"######..", "", "", "", "", "", "", ""});
    BlockShape* piece = Deal(0, "Line2");
    const Vector2 start = Screen(piece->GetTransform().Position());
    PointerInput::Press(start);
    PointerInput::Move(start + Vector2{0, 40});
    const Vector3 offset = piece->activeBlocks.front()->GetTransform().Position() -
                           Engine::Camera::ScreenToWorld(start + Vector2{0, 40});
    const Vector2 over = Screen(*GameDriver::CellCentre(0, 6) - offset);
    PointerInput::Move(over);
    EXPECT_TRUE(Cell(0, 6).isFilled);
    EXPECT_TRUE(Cell(0, 6).isAvailable);
    // The row the piece would complete shows at once, and stays while the finger rests.
    EXPECT_EQ(gamePlay->highlightingRows, std::vector<int>{0});
    PointerInput::Move(over);
    EXPECT_EQ(gamePlay->highlightingRows, std::vector<int>{0});
    EXPECT_EQ(gamePlay->cachedHighlightingRows, std::vector<int>{0});
    // Moving off the board undoes every preview.
    PointerInput::Move(over + Vector2{2000, 0});
    EXPECT_FALSE(Cell(0, 6).isFilled);
    EXPECT_TRUE(gamePlay->highlightingRows.empty());
    EXPECT_TRUE(gamePlay->cachedHighlightingRows.empty());
    PointerInput::Release(over + Vector2{2000, 0});
}

// Every cell counts as filled exactly when a block lies on it or the held piece is over it.
void ExpectFilledIsTrueContent(GamePlay& gamePlay, const BlockShape& piece,
                               const std::string& when) {
    std::vector<const Block*> under;
    for (const Engine::SceneObject* block : piece.activeBlocks)
        if (const Block* cell = piece.GetHittingBlock(block))
            under.push_back(cell);
    if (under.size() != piece.activeBlocks.size())
        under.clear();  // not over the board: no preview
    for (const auto& row : gamePlay.allRows)
        for (const Block* cell : row) {
            const bool held = std::find(under.begin(), under.end(), cell) != under.end();
            EXPECT_EQ(cell->isFilled, !cell->isAvailable || held)
                << when << ": cell " << cell->RowId() << "," << cell->ColumnId();
        }
}

TEST_F(PieceTest, ThePreviewsOnTheWayLeaveNoFullLineBehind) {
    // The piece passes over spots where it fills other lines before it lands where it fills
    // row 5; an earlier line preview must not unmark the cells it lands on.
    Start(GameMode::Advance);
    ASSERT_EQ(gamePlay->BoardSize(), 10);
    Fill({"......##..", "....####.#", "....####.#", "....######", "....######", "...#######",
          "....######", ".....#..#.", ".....####.", ".....####."});
    BlockShape* piece = Deal(0, "H7", 270.0f);
    ASSERT_NE(piece, nullptr);
    const Vector3 target = *GameDriver::CellCentre(3, 2);
    const Vector2 start = Screen(piece->GetTransform().Position());
    PointerInput::Press(start);
    Vector2 finger = start + Vector2{0, -40};
    PointerInput::Move(finger);
    const Vector3 offset = piece->activeBlocks.front()->GetTransform().Position() -
                           Engine::Camera::ScreenToWorld(finger);
    const Vector2 end = Screen(target - offset);
    for (int i = 1; i <= 4; ++i) {
        finger = Engine::Lerp(finger, end, static_cast<float>(i) / 4.0f);
        PointerInput::Move(finger);
        ExpectFilledIsTrueContent(*gamePlay, *piece, "move " + std::to_string(i));
    }
    const int lines = ui->totalLinesCompleted;
    PointerInput::Release(end);
    EXPECT_EQ(ui->totalLinesCompleted - lines, 1);
    h.Advance(1.0);
    for (int r = 0; r < gamePlay->BoardSize(); ++r) {
        EXPECT_NE(Board()[r], std::string(10, '#')) << "row " << r << " stayed full";
        for (int c = 0; c < gamePlay->BoardSize(); ++c)
            EXPECT_EQ(Cell(r, c).isFilled, !Cell(r, c).isAvailable) << r << "," << c;
    }
}

TEST_F(PieceTest, PressLiftsThePieceUnlessItMayTurn) {
    Start();
    BlockShape* piece = Deal(0, "Dot");
    const Vector2 at = Screen(piece->GetTransform().Position());
    PointerInput::Press(at);
    h.Advance(0.1);
    const Vector3 finger = Engine::Camera::ScreenToWorld(at);
    EXPECT_NEAR(piece->GetTransform().Position().y, finger.y + piece->dragOffset, 0.01f);
    EXPECT_EQ(piece->GetTransform().LocalScale(), Vector3::One());
    PointerInput::Release(at);
    h.Advance(0.3);

    ui->SetAllowRotaionInGame(true);
    const Vector3 rest = piece->GetTransform().Position();
    PointerInput::Press(at);
    h.Advance(0.1);
    EXPECT_EQ(piece->GetTransform().Position(), rest);
}

TEST_F(PieceTest, QuickTapTurnsAQuarterClockwise) {
    settings->classicModeSettings.allowRotation = true;
    Start();
    BlockShape* piece = Deal(0, "L4", 0.0f);
    const Vector2 at = Screen(piece->GetTransform().Position());
    PointerInput::Press(at);
    h.Advance(0.1);
    PointerInput::Release(at);
    h.Advance(0.6);
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
    EXPECT_NEAR(piece->GetTransform().LocalScale().x,
                settings->classicModeSettings.shapeInactiveSize, 1e-4f);

    // A press of 0.3 s or more returns the piece unturned.
    PointerInput::Press(at);
    h.Advance(0.35);
    PointerInput::Release(at);
    h.Advance(0.6);
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
}

}  // namespace
}  // namespace Tessera::Testing

namespace Tessera::Testing {
namespace {

class EndedGameTest : public GameFixture {};

// Once the end banner shows, the board takes no more pieces: no score, no new bomb move.
TEST_F(EndedGameTest, APieceDroppedAfterTheEndOfTheGameGoesBack) {
    Start();
    Deal(0, "Dot");
    ui->TryRescueGame(GameOverReason::GRID_FILLED);
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(0.2);
    EXPECT_TRUE(Cell(0, 0).isAvailable);
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_NE(Piece(0), nullptr);
}

}  // namespace
}  // namespace Tessera::Testing
