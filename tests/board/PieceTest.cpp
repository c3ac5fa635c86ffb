#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    // Pieces and cells are placed in world space, but the pointer takes screen points.
    Vector2 Screen(Vector3 world) { return Engine::Camera::WorldToScreen(world); }
};

TEST_F(PieceTest, DropOnFreeCellsPlacesTheBlocksAndClearsCompletedLines) {
    Start();
    // Row 0 lacks columns 5 to 7, exactly what a three-block line dropped at column 5 covers.
    Fill({"#####...", "", "", "", "", "", "", ""});
    Deal(0, "Line3");
    const int before = ui->scoreManager->Score;
    ASSERT_TRUE(GameDriver::Drop(0, 0, 5));
    // The three blocks completed row 0; it clears from the middle outwards.
    EXPECT_TRUE(Piece(0) == nullptr);
    EXPECT_EQ(ui->totalLinesCompleted, 1);
    // Each of the three blocks earns blockScore and the single completed row adds its bonus once.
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
    // Half the distance between two cell centres. With a block size of 100 it is 70, inside the
    // gap: a cell ends 50 from its centre and the next one begins at 90.
    const float halfStep = (settings->classicModeSettings.blockSize + 40) / 2;
    // On a board of eight columns, column 6 puts the third block at column 8, outside the board.
    // At row 3, column 1, the line meets the blocks in columns 1 and 2.
    for (const Case& tc : {Case{"off the board", 0, 6, {}}, Case{"over occupied cells", 3, 1, {}},
                           Case{"over the gaps", 5, 2, {halfStep, 0, 0}}}) {
        BlockShape* piece = Piece(0);
        ASSERT_NE(piece, nullptr) << tc.what;
        // Press, drag so that the first block lies at the target, release.
        const Vector3 cell = *GameDriver::CellCentre(tc.row, tc.column);
        const Vector2 start = Screen(piece->GetTransform().Position());
        PointerInput::Press(start);
        PointerInput::Move(start + Vector2{0, 40});
        // Distance from the finger to the first block, measured once the drag has begun because
        // the press lifts the piece away from the finger. Subtracting it from the target puts the
        // block, not the finger, over the cell.
        const Vector3 offset = piece->activeBlocks.front()->GetTransform().Position() -
                               Engine::Camera::ScreenToWorld(start + Vector2{0, 40});
        PointerInput::Move(Screen(cell + tc.nudge - offset));
        PointerInput::Release(Screen(cell + tc.nudge - offset));
        EXPECT_EQ(Board(), before) << tc.what;
        // Compares pointers: the slot must keep this very piece, not receive a new one of the same
        // kind.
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
    // Nothing has been placed on the board, so the refusal must come from several blocks claiming
    // the same cell.
    EXPECT_FALSE(piece->TryPlacingShape());
    EXPECT_TRUE(Cell(4, 4).isAvailable);
}

TEST_F(PieceTest, PreviewMarksCellsAndTheLinesTheyWouldComplete) {
    Start();
    // Columns 6 and 7 are free, so a two-block line at column 6 completes the row.
    Fill({"######..", "", "", "", "", "", "", ""});
    BlockShape* piece = Deal(0, "Line2");
    const Vector2 start = Screen(piece->GetTransform().Position());
    PointerInput::Press(start);
    PointerInput::Move(start + Vector2{0, 40});
    const Vector3 offset = piece->activeBlocks.front()->GetTransform().Position() -
                           Engine::Camera::ScreenToWorld(start + Vector2{0, 40});
    const Vector2 over = Screen(*GameDriver::CellCentre(0, 6) - offset);
    PointerInput::Move(over);
    // A preview sets isFilled but leaves isAvailable true, because no block lies there yet.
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
    // A piece partly off the board previews nothing, so three hits out of four blocks count as
    // none.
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
    // Row 5 lacks only columns 0 to 2; the drop at the end must complete that row and no other.
    Fill({"......##..", "....####.#", "....####.#", "....######", "....######", "...#######",
          "....######", ".....#..#.", ".....####.", ".....####."});
    // The angle is fixed because it decides which cells the piece covers.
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
        // Each step starts from the last finger position, so the fractions apply to the remaining
        // way: the finger is at 25%, 62.5%, about 91% and then 100% of the path. Changing the
        // steps changes which spots the piece previews.
        finger = Engine::Lerp(finger, end, static_cast<float>(i) / 4.0f);
        PointerInput::Move(finger);
        ExpectFilledIsTrueContent(*gamePlay, *piece, "move " + std::to_string(i));
    }
    const int lines = ui->totalLinesCompleted;
    PointerInput::Release(end);
    EXPECT_EQ(ui->totalLinesCompleted - lines, 1);
    h.Advance(1.0);
    // With the piece gone, the two flags must agree again in every cell; a leftover preview mark
    // would show here.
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
    // A clockwise quarter from 0 is -90 degrees, which reads as 270.
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
    // After the turn the piece is back at its resting size in the tray.
    EXPECT_NEAR(piece->GetTransform().LocalScale().x,
                settings->classicModeSettings.shapeInactiveSize, 1e-4f);

    // A press of 0.3 s or more returns the piece unturned.
    PointerInput::Press(at);
    h.Advance(0.35);
    PointerInput::Release(at);
    h.Advance(0.6);
    // A second turn would have given 180.
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
}

// With the lift above the finger, every block of a held piece stays the clearance above the
// fingertip whatever the piece's height and turn; short pieces keep the mode's lift.
TEST_F(PieceTest, TheLiftKeepsTheWholePieceAboveTheFinger) {
    settings->moments.liftClearance = shippedMoments.liftClearance;
    ASSERT_GT(settings->moments.liftClearance, 0.0f);
    Start();
    const float half = settings->classicModeSettings.blockSize * 0.5f;
    struct Case {
        const char* name;
        float rotation;
    };
    for (const Case& tc : {Case{"Line5", 90.0f}, Case{"Line5", 0.0f}, Case{"L4", 180.0f},
                           Case{"Square3", 0.0f}, Case{"Dot", 0.0f}}) {
        SCOPED_TRACE(std::string(tc.name) + " at " + std::to_string(tc.rotation));
        BlockShape* piece = Deal(0, tc.name, tc.rotation);
        ASSERT_NE(piece, nullptr);
        const Vector2 at = Screen(piece->GetTransform().Position());
        PointerInput::Press(at);
        h.Advance(0.1);
        const Vector2 finger = at + Vector2{0, -60};
        PointerInput::Move(finger);
        const float fingerY = Engine::Camera::ScreenToWorld(finger).y;
        float lowest = INFINITY;
        for (const Engine::SceneObject* block : piece->activeBlocks)
            lowest = std::min(lowest, block->GetTransform().Position().y - half);
        EXPECT_NEAR(lowest - fingerY,
                    std::max(settings->moments.liftClearance,
                             piece->dragOffset - (piece->GetTransform().Position().y - lowest)),
                    0.5f);
        EXPECT_GE(piece->GetTransform().Position().y - fingerY, piece->dragOffset - 0.01f);
        PointerInput::Release(finger);
        h.Advance(0.5);
    }
}

// A release near a free cell snaps there: the nearest spot where the piece fits, whose
// cells its blocks' centres miss by at most the snap distance. Row 3 is "..F##..." with F
// the target (3, 2); the cell above it is taken too.
TEST_F(PieceTest, AReleaseNearAFreeCellSnapsToTheNearestFit) {
    settings->moments.snapWithinCells = shippedMoments.snapWithinCells;
    const float within = settings->moments.snapWithinCells;
    ASSERT_GT(within, 0.0f);
    Start();
    const float size = settings->classicModeSettings.blockSize;
    const float pitch = size + settings->classicModeSettings.blockSpace;
    const float reach = (0.5f + within) * size;  // from a cell's centre, each way
    struct Case {
        const char* what;
        int row, column;  // the cell aimed at
        Vector2 nudge;
        int landsRow, landsColumn;  // -1: flies back
    };
    const Case cases[] = {
        {"on the cell", 3, 2, {0, 0}, 3, 2},
        {"just inside, over the taken cell beside", 3, 2, {reach - 2, 0}, 3, 2},
        {"just outside, over the taken cell beside", 3, 2, {reach + 2, 0}, -1, -1},
        {"just inside, over the taken cell above", 3, 2, {0, reach - 2}, 3, 2},
        {"in the gap between two free cells, nearer the left", 3, 2, {-pitch / 2 - 1, 0}, 3, 1},
        {"in the gap between two free cells, nearer the right", 3, 2, {-pitch / 2 + 1, 0}, 3, 2},
        {"just off the board's edge", 5, 0, {-(reach - 2), 0}, 5, 0},
        {"further off the board's edge", 5, 0, {-(reach + 2), 0}, -1, -1},
    };
    for (bool on : {true, false}) {
        settings->moments.snapWithinCells = on ? within : 0.0f;
        for (const Case& tc : cases) {
            SCOPED_TRACE(std::string(tc.what) + (on ? "" : ", no snap"));
            Fill({"", "", "..#", "...##", "", "", "", ""});
            const auto before = Board();
            Deal(0, "Dot");
            const auto finger = GameDriver::Hold(0, tc.row, tc.column, tc.nudge);
            ASSERT_TRUE(finger.has_value());
            PointerInput::Release(*finger);
            auto expected = before;
            // As designed, only a block whose centre lies over a free cell lands.
            const bool lands = tc.landsRow >= 0 && (on || (tc.nudge.x == 0 && tc.nudge.y == 0));
            if (lands)
                expected[tc.landsRow][tc.landsColumn] = '#';
            EXPECT_EQ(Board(), expected);
            if (lands)
                Cell(tc.landsRow, tc.landsColumn).Clear();
            h.Advance(1.0);
        }
    }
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
    // Drop returns true although the piece goes back, so its result does not prove a placement;
    // the checks below do.
    ASSERT_TRUE(GameDriver::Drop(0, 0, 0));
    h.Advance(0.2);
    EXPECT_TRUE(Cell(0, 0).isAvailable);
    EXPECT_EQ(ui->scoreManager->Score, 0);
    EXPECT_NE(Piece(0), nullptr);
}

}  // namespace
}  // namespace Tessera::Testing
