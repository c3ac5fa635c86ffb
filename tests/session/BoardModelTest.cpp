#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/BoardModel.h"
#include "support/BoardRows.h"

namespace Tessera::Search {
namespace {

TEST(BoardModelPlace, ClearsEveryCompletedRowAndColumnAndRefusesBlockedCells) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<Offset> piece;
        int row, column;
        bool fits;
        int lines;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"no line",
         {"....", "....", "....", "...."},
         kBar3,
         0,
         0,
         true,
         0,
         {"###.", "....", "....", "...."}},
        {"a row",
         {"#...", "....", "....", "...."},
         kBar3,
         0,
         1,
         true,
         1,
         {"....", "....", "....", "...."}},
        {"a row and a column through one cell",
         {"###.", "...#", "...#", "...#"},
         kDot,
         0,
         3,
         true,
         2,
         {"....", "....", "....", "...."}},
        {"off the board", {"....", "....", "....", "...."}, kBar3, 0, 2, false, 0, {}},
        {"over an occupied cell", {"....", ".#..", "....", "...."}, kSquare2, 0, 0, false, 0, {}},
        {"above the board",
         {"....", "....", "....", "...."},
         {{-1, 0}, {0, 0}},
         0,
         0,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        const auto placed = Place(BoardFromRows(c.before), c.piece, c.row, c.column);
        ASSERT_EQ(placed.has_value(), c.fits) << c.what;
        if (!placed)
            continue;
        EXPECT_EQ(placed->lines, c.lines) << c.what;
        EXPECT_EQ(RowsOf(placed->after), c.after) << c.what;
        EXPECT_EQ(placed->blocks, static_cast<int>(c.piece.size())) << c.what;
    }
}

TEST(BoardModelPlace, BombsOnClearedLinesGoAndTheOthersCountDown) {
    BoardModel b = BoardFromRows({"###.", "....", "....", "#..."});
    b.bombs = {{0, 0, 3}, {3, 0, 1}};
    const auto placed = Place(b, kDot, 0, 3);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->bombsCleared, 1);
    EXPECT_GT(placed->bombUrgency, 0);
    // The bomb at the bottom had one move left.
    EXPECT_TRUE(placed->explodes);
    ASSERT_EQ(placed->after.bombs.size(), 1u);
    EXPECT_EQ(placed->after.bombs[0].counter, 0);
}

TEST(BoardModelMoves, EveryLegalMoveFitsAndTurnsCountAsTaps) {
    const BoardModel b = BoardFromRows({"....", "#..#", "#..#", "#..#"});
    const std::vector<TrayPiece> pieces{{0, {kBar3, kColumn3}}};
    const auto moves = LegalMoves(b, pieces);
    // The bar fits in the top row twice; the column in the two middle columns, twice each.
    EXPECT_EQ(moves.size(), 2u + 4u);
    for (const Move& m : moves)
        EXPECT_TRUE(Place(b, pieces[0].turns[m.taps], m.row, m.column)) << m.row << "," << m.column;
}

TEST(BoardModelOpenness, AWalledInCellAndRaggedEdgesCountAgainstABoard) {
    const BoardModel open = BoardFromRows({"....", "....", "....", "##.."});
    const BoardModel ragged = BoardFromRows({"....", "#.#.", "....", "#.#."});
    const BoardModel walled = BoardFromRows({".#..", "#...", "....", "...."});
    EXPECT_GT(Openness(open), Openness(ragged));
    EXPECT_GT(Openness(open), Openness(walled));
}

}  // namespace
}  // namespace Tessera::Search
