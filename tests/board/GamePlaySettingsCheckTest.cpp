/*
 * Feeds settings objects to the gameplay settings checker and reads the list of problem strings it
 * returns. The shipped asset and a small hand-built one must both give an empty list. A table then
 * spoils a fresh copy of the hand-built settings in one way per case and looks for the matching
 * message. The last test shows that a mode switched off may go without pieces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GamePlaySettingsCheck.h"
#include "platform/Assets.h"

using namespace Tessera;

namespace {

// A small asset that passes: one kind feeding every mode on an 8 x 8 board.
GamePlaySettings Good() {
    GamePlaySettings s;
    BlockShapeInfo dot;
    dot.blockShape.name = "Dot";
    dot.blockShape.rows = {"X"};
    dot.blockSpriteTag = "B1";
    dot.spawnProbability = 1;
    // This is the only kind in the catalogue, so zeroing its weight or refusing standard shapes
    // leaves a mode nothing to deal.
    s.standardBlockShapesInfo = {dot};
    for (GameModeSettings* m :
         {&s.tutorialModeSettings, &s.classicModeSettings, &s.timeModeSettings,
          &s.blastModeSettings, &s.advancedModeSettings}) {
        m->boardSize = BoardSize::BoardSize_8X8;
        m->blockSize = 100;
    }
    return s;
}

TEST(GamePlaySettingsCheck, TheShippedAssetPasses) {
    // The asset check takes no path, so the asset root has to be set before the call.
    Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    EXPECT_EQ(CheckGamePlaySettingsAsset(), std::vector<std::string>{});
    EXPECT_TRUE(CheckGamePlaySettings(Good(), "f.json").empty());
}

TEST(GamePlaySettingsCheck, EachForbiddenValueIsReportedWithItsPointer) {
    struct Case {
        const char* what;
        std::function<void(GamePlaySettings&)> breakIt;
        // Matched as a part of one problem string, so most cases give only the pointer or a
        // phrase.
        const char* expected;
    };
    // Sizes 4 and 13 lie just outside the allowed 5 to 12, and the oversized piece is nine blocks
    // wide against a board of eight.
    const Case cases[] = {
        {"board too small", [](auto& s) { s.classicModeSettings.boardSize = BoardSize(4); },
         "f.json: /classicModeSettings/boardSize: the board must be 5 to 12"},
        {"board never authored", [](auto& s) { s.tutorialModeSettings.boardSize = BoardSize(0); },
         "/tutorialModeSettings/boardSize"},
        {"board too large", [](auto& s) { s.blastModeSettings.boardSize = BoardSize(13); },
         "/blastModeSettings/boardSize"},
        {"tag with a dash", [](auto& s) { s.standardBlockShapesInfo[0].blockSpriteTag = "B-1"; },
         "/standardBlockShapesInfo/0/blockSpriteTag"},
        {"tag with a comma", [](auto& s) { s.standardBlockShapesInfo[0].blockSpriteTag = "B1,"; },
         "/standardBlockShapesInfo/0/blockSpriteTag"},
        {"tag number 0", [](auto& s) { s.standardBlockShapesInfo[0].blockSpriteTag = "B0"; },
         "/standardBlockShapesInfo/0/blockSpriteTag"},
        {"empty pool", [](auto& s) { s.standardBlockShapesInfo[0].spawnProbability = 0; },
         "/classicModeSettings: no piece kind"},
        {"pool from a catalogue the mode refuses",
         [](auto& s) { s.timeModeSettings.standardShapeAllowed = false; },
         "/timeModeSettings: no piece kind"},
        {"ragged grid",
         [](auto& s) {
             // The second row has one column where the first has two, so the pointer ends in
             // rows/1.
             s.standardBlockShapesInfo[0].blockShape.rows = {"XX", "X"};
         },
         "/standardBlockShapesInfo/0/blockShape/rows/1"},
        {"grid without blocks",
         [](auto& s) { s.standardBlockShapesInfo[0].blockShape.rows = {".."}; },
         "a piece needs at least one block"},
        {"kind named twice",
         [](auto& s) { s.standardBlockShapesInfo.push_back(s.standardBlockShapesInfo[0]); },
         "\"Dot\" is named twice"},
        {"piece larger than the board",
         [](auto& s) { s.standardBlockShapesInfo[0].blockShape.rows = {"XXXXXXXXX"}; },
         "larger than the board"},
    };
    for (const Case& c : cases) {
        GamePlaySettings s = Good();
        c.breakIt(s);
        const auto problems = CheckGamePlaySettings(s, "f.json");
        bool found = false;
        // One bad value can cause several problems, since all five modes share the kind, so a
        // match anywhere in the list is enough.
        for (const std::string& p : problems)
            found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

TEST(GamePlaySettingsCheck, ADisabledModeNeedsNoPool) {
    GamePlaySettings s = Good();
    s.advancedModeSettings.modeEnabled = false;
    // The same refusal is reported for the time mode above; here the disabled mode excuses it.
    s.advancedModeSettings.standardShapeAllowed = false;
    EXPECT_TRUE(CheckGamePlaySettings(s, "f.json").empty());
}

}  // namespace
