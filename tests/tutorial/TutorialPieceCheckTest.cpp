/*
 * Tests the check that decides from the settings alone whether the tutorial's pieces can always
 * fill the middle column and the middle row. Records built in code are compared with exact problem
 * lists, and the shipped settings must give none. Only Kind is taken from the fixture header, so
 * no scene is built here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/GamePlaySettingsCheck.h"
#include "support/AssetCopy.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialPieceCheck.h"

namespace Tessera::Testing {
namespace {

using Tutorial::CheckTutorialPieces;

TEST(TutorialPieceCheck, AcceptsListsThatAlwaysFillTheLineAndNamesTheWayALineIsLeftOpen) {
    const BlockShapeInfo five = Kind("Five", {"X", "X", "X", "X", "X"});
    const BlockShapeInfo dot = Kind("Dot", {"X"});
    const BlockShapeInfo pair = Kind("Pair", {"X", "X"});
    const BlockShapeInfo triple = Kind("Triple", {"X", "X", "X"});
    const BlockShapeInfo flat = Kind("Flat", {"XXXXX"});
    struct Case {
        const char* what;
        std::vector<BlockShapeInfo> pieces;
        bool keepFilled;
        std::vector<std::string> problems;  // the text after the pointer
    };
    const std::string column = "the middle column (pieces upright) cannot always be filled: ";
    const std::string row = "the middle row (pieces turned a quarter) cannot always be filled: ";
    // One bad order of drops is enough to reject a list. The triple on cells 1 to 3 leaves cells 0
    // and 4 alone, and neither the pair nor the triple fits a single cell. The flat piece fails
    // twice because it lies across the column when upright and stands across the row when turned.
    // An empty list gives one problem, not one for each line.
    const Case cases[] = {
        {"one long piece", {five}, false, {}},
        {"single blocks", {dot}, false, {}},
        {"a pair and a triple: the triple can split the line",
         {triple, pair},
         false,
         {column + "\"Triple\" on rows 1,2,3, then no dealt piece fits",
          row + "\"Triple\" on columns 1,2,3, then no dealt piece fits"}},
        {"flat pieces never lie along the column",
         {flat},
         false,
         {column + "no dealt piece fits", row + "no dealt piece fits"}},
        {"single blocks, closing the gaps", {dot}, true, {}},
        {"nothing to deal", {}, false, {"the tutorial needs pieces to deal"}},
    };
    for (const Case& tc : cases) {
        GamePlaySettings s;
        s.tutorialModeSettings.modeEnabled = true;
        s.tutorialModeSettings.alwaysKeepFilled = tc.keepFilled;
        s.tutorialBlockShapes_1 = tc.pieces;
        std::vector<std::string> expected;
        for (const std::string& p : tc.problems)
            expected.push_back("F.json: /tutorialBlockShapes_1: " + p);
        // The lists are compared whole, so an additional problem fails too, and so does naming the
        // row before the column.
        EXPECT_EQ(CheckTutorialPieces(s, "F.json", 3), expected) << tc.what;
    }
}

TEST(TutorialPieceCheck, ASwitchedOffTutorialIsNotChecked) {
    // No pieces are set. With the tutorial on, an empty list is itself a problem, so an empty
    // result shows that the switch decides first.
    GamePlaySettings s;
    s.tutorialModeSettings.modeEnabled = false;
    EXPECT_TRUE(CheckTutorialPieces(s, "F.json", 3).empty());
}

TEST(TutorialPieceCheck, TheShippedTutorialPiecesAreWellFormedAndAlwaysFinish) {
    SourceAssets source;
    const auto settings = Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings");
    // A switched-off tutorial gives no piece problems at all, so the switch and the list are
    // checked first; otherwise the empty results below could come from a check that had nothing to
    // look at.
    EXPECT_TRUE(settings.tutorialModeSettings.modeEnabled) << "a new player meets the tutorial";
    EXPECT_FALSE(settings.tutorialBlockShapes_1.empty());
    EXPECT_EQ(Tutorial::CheckTutorialPiecesAsset(3), std::vector<std::string>{});
    EXPECT_EQ(CheckGamePlaySettingsAsset(), std::vector<std::string>{});
}

TEST(TutorialPieceCheck, AMalformedTutorialPieceIsReportedWithItsPointer) {
    GamePlaySettings s;
    // The rows are one and two cells long. The pointer names the piece by its index, 0, and then
    // the row that differs, 1. The message is searched for among the others, since the rest of the
    // record is left at its defaults.
    s.tutorialBlockShapes_1 = {Kind("Bad", {"X", "XX"})};
    const auto problems = CheckGamePlaySettings(s, "F.json");
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "F.json: /tutorialBlockShapes_1/0/blockShape/rows/1: rows must be "
                        "equally long, 1 to 12 cells"),
              problems.end());
}

}  // namespace
}  // namespace Tessera::Testing
