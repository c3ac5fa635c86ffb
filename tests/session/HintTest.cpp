#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ads/AdManager.h"
#include "app/GameDriver.h"
#include "board/BlockShape.h"
#include "session/FullTrayOrder.h"
#include "session/GameProgressTracker.h"
#include "session/HintTool.h"
#include "session/LookaheadSearch.h"
#include "session/SceneBoardModel.h"
#include "session/WholeSceneFixture.h"
#include "support/BoardRows.h"

namespace Tessera::Testing {
namespace {

using Search::BoardFromRows;

class HintTest : public WholeSceneFixture {
protected:
    // A price and a number of uses of the test's own, unlike every other price.
    static constexpr int kHintPrice = 9;
    static constexpr int kHintUses = 2;

    void Start(int gems) {
        settings->classicModeSettings.boardSize = BoardSize::BoardSize_8X8;
        Open(gems);
        HintTool::Instance()->SetHintSettings({true, kHintPrice, kHintUses, false});
        Play(GameMode::Classic);
    }

    // The board from rows of '#' and '.', and the tray of the named pieces.
    void Set(const std::vector<std::string>& rows, const std::vector<std::string>& pieces) {
        FillCells(rows);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            Deal(static_cast<int>(i), pieces[i]);
    }

    // Buys a hint with gems and lets it be found.
    void BuyHint() {
        HintTool::Instance()->OnHintButtonPressed();
        h.Advance(0.3);
        ASSERT_TRUE(Shown(c->toolUseQuery));
        Dialog().OnContinueWithGemsButtonPressed();
        h.Advance(ToolUseQueryScript::kApplyDelay + UIController::kCloseSeconds + 0.2);
        // Touches wait a moment after a purchase.
        h.Advance(GemsOrVideo::kTouchBlockAfterUse);
    }

    // What the player sees of the board and the tray.
    static std::tuple<nlohmann::ordered_json, nlohmann::ordered_json> BoardAndTray() {
        const auto dump = GameDriver::Dump();
        return {dump["board"], dump["tray"]};
    }
};

// The hint shows the lookahead search's first move for the board and tray, its ghost on the
// cells that move fills (turned as the move turns it), and it changes nothing on the board.
TEST_F(HintTest, ShowsTheSearchesMoveAsAGhostAndLeavesTheBoardAsItIs) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::vector<std::string> pieces;
        bool rotation;
    };
    // Only one order places the whole tray here: the T first, where it completes the fourth
    // row and so opens room for the bar and the corner.
    const std::vector<std::string> trap = {".##.####", "...#.##.", "#.#.##..", "##.#.##.",
                                           ".####.##", ".####.##", "#######.", "###..#.#"};
    const std::vector<Case> cases = {
        {"an empty board",
         std::vector<std::string>(8, "........"),
         {"Line3", "Square2", "L4"},
         false},
        {"a row to finish",
         {"........", "........", "........", "........", "........", "........", "#.....##",
          "###.####"},
         {"Dot", "Square3", "Corner3"},
         false},
        {"the trap", trap, {"Line3", "T4", "Corner3"}, false},
        // Only upright bars fit: the hint turns the piece, and so does its ghost.
        {"pieces that turn",
         {".#######", ".#######", ".#######", "#######.", "#######.", "###.###.", "###.####",
          "###.####"},
         {"Line3", "Line3", "Line3"},
         true},
    };
    Start(static_cast<int>(cases.size()) * kHintPrice);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ui->RestartGame();
        h.Advance(1.2);
        Set(k.board, k.pieces);
        if (k.rotation)
            ui->SetAllowRotaionInGame(true);
        const auto tray = Search::ReadTray(*ui);
        ASSERT_EQ(tray.size(), k.pieces.size());
        const auto expected = Search::LookaheadSearch(Search::ReadScoring(*ui))
                                  .Best(BoardFromRows(k.board), tray, Search::ReadStreak(*ui));
        ASSERT_TRUE(expected);
        const auto before = BoardAndTray();

        BuyHint();
        HintTool& hint = *HintTool::Instance();
        ASSERT_TRUE(hint.ShownMove());
        EXPECT_EQ(*hint.ShownMove(), *expected);
        std::vector<Search::Offset> cells;
        for (const Search::Offset& o :
             tray[static_cast<std::size_t>(expected->tray)].turns[expected->taps])
            cells.push_back({expected->row + o.row, expected->column + o.column});
        EXPECT_EQ(hint.GhostCells(), cells);
        EXPECT_EQ(h.Find("Canvas/SafeArea/GamePlay/Board/HintGhost")->ChildCount(), cells.size());
        EXPECT_TRUE(h.Find("Canvas/SafeArea/GamePlay/HintHand")->ActiveSelf());
        EXPECT_EQ(BoardAndTray(), before);

        if (std::string(k.what) == "the trap") {
            // A real trap: the hinted move still lets the whole tray go down, another does not.
            const auto placed = Search::Place(
                BoardFromRows(k.board), tray[static_cast<std::size_t>(expected->tray)].turns[0],
                expected->row, expected->column);
            std::vector<Search::TrayPiece> rest;
            for (const auto& p : tray)
                if (p.tray != expected->tray)
                    rest.push_back(p);
            EXPECT_TRUE(Search::FullTrayOrder(placed->after, rest));
            bool someMoveStrands = false;
            for (const Search::Move& m : Search::LegalMoves(BoardFromRows(k.board), tray)) {
                std::vector<Search::TrayPiece> others;
                for (const auto& p : tray)
                    if (p.tray != m.tray)
                        others.push_back(p);
                const auto after =
                    Search::Place(BoardFromRows(k.board),
                                  tray[static_cast<std::size_t>(m.tray)].turns[0], m.row, m.column);
                someMoveStrands = someMoveStrands || !Search::FullTrayOrder(after->after, others);
            }
            EXPECT_TRUE(someMoveStrands);
        }
    }
}

TEST_F(HintTest, CostsItsOwnPriceAndUsesAndGoesWithTheNextDrop) {
    Start(kHintPrice + 4);
    Set(std::vector<std::string>(8, "........"), {"Dot", "Line2", "Square2"});
    HintTool& hint = *HintTool::Instance();
    EXPECT_EQ(hint.RemainingUses(), kHintUses);
    HintTool::Instance()->OnHintButtonPressed();
    h.Advance(0.3);
    EXPECT_EQ(Text("Canvas/SafeArea/ToolUseQuery/Panel/BtnUseWithGems/txtRescueGemAmount"),
              std::to_string(kHintPrice));
    Dialog().OnContinueWithGemsButtonPressed();
    EXPECT_EQ(Gems(), 4);
    h.Advance(ToolUseQueryScript::kApplyDelay + UIController::kCloseSeconds + 0.2 +
              GemsOrVideo::kTouchBlockAfterUse);
    EXPECT_TRUE(hint.ShownMove());
    EXPECT_EQ(hint.RemainingUses(), kHintUses - 1);
    EXPECT_EQ(Text("Canvas/SafeArea/GamePlay/HintButton/txtRemainTime"),
              std::to_string(kHintUses - 1));
    // The other tools keep the price of a rescue.
    ui->onRotationButtonPressed();
    h.Advance(0.3);
    EXPECT_EQ(Text("Canvas/SafeArea/ToolUseQuery/Panel/BtnUseWithGems/txtRescueGemAmount"),
              std::to_string(Price()));
    Dialog().OnCloseButtonPressed();
    h.Advance(GemsOrVideo::kTouchBlockAfterUse);

    const auto move = *hint.ShownMove();
    ASSERT_TRUE(GameDriver::Drop(move.tray, move.row, move.column));
    h.Advance(0.2);
    EXPECT_FALSE(hint.ShownMove());
    EXPECT_EQ(h.Find("Canvas/SafeArea/GamePlay/Board/HintGhost")->ChildCount(), 0u);
    EXPECT_FALSE(h.Find("Canvas/SafeArea/GamePlay/HintHand")->ActiveSelf());
}

// A video pays for a hint as for the other tools: the dialog's reward under the hint's tag.
TEST_F(HintTest, AVideoUnderTheHintsTagPaysForIt) {
    Start(0);
    Set(std::vector<std::string>(8, "........"), {"Dot", "Line2", "Square2"});
    HintTool& hint = *HintTool::Instance();
    hint.OnHintButtonPressed();
    h.Advance(0.3);
    ASSERT_TRUE(Shown(c->toolUseQuery));
    AdManager::OnRewardedAdRewardedEvent.Raise(ToolUseQueryScript::CHANGE_SHAPE);
    h.Advance(0.2);
    EXPECT_FALSE(hint.ShownMove());
    EXPECT_EQ(ui->chageShapeRemainTime(), GamePlayUI::TOOL_TIMES) << "not the dialog's purpose";
    AdManager::OnRewardedAdRewardedEvent.Raise(ToolUseQueryScript::HINT);
    h.Advance(UIController::kCloseSeconds + 0.2);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_TRUE(hint.ShownMove());
    EXPECT_EQ(hint.RemainingUses(), kHintUses - 1);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(HintTest, NoDialogOnceTheUsesAreSpentOrWithTheSettingOff) {
    Start(10 * kHintPrice);
    Set(std::vector<std::string>(8, "........"), {"Dot", "Dot", "Dot"});
    HintTool& hint = *HintTool::Instance();
    for (int i = 0; i < kHintUses; ++i) {
        BuyHint();
        const auto move = *hint.ShownMove();
        ASSERT_TRUE(GameDriver::Drop(move.tray, move.row, move.column));
        h.Advance(1.5);
    }
    EXPECT_EQ(hint.RemainingUses(), 0);
    hint.OnHintButtonPressed();
    h.Advance(0.3);
    EXPECT_FALSE(Shown(c->toolUseQuery));
    EXPECT_EQ(Gems(), 10 * kHintPrice - kHintUses * kHintPrice);

    // Off, as first designed: no third button and nothing to buy.
    hint.SetHintSettings({});
    EXPECT_FALSE(h.Find("Canvas/SafeArea/GamePlay/HintButton")->ActiveSelf());
    ui->RestartGame();
    h.Advance(1.2);
    hint.OnHintButtonPressed();
    h.Advance(0.3);
    EXPECT_FALSE(Shown(c->toolUseQuery));
}

// A continued game keeps the hints it had left, as it keeps the other tools' uses; a new game
// has them all again.
TEST_F(HintTest, TheUsesLeftGoWithTheStoredGame) {
    Start(kHintPrice);
    BuyHint();
    ASSERT_EQ(HintTool::Instance()->RemainingUses(), kHintUses - 1);
    // A drop stores the game.
    const auto move = *HintTool::Instance()->ShownMove();
    ASSERT_TRUE(GameDriver::Drop(move.tray, move.row, move.column));
    h.Advance(GameProgressTracker::kExplicitSaveSeconds);
    ASSERT_TRUE(GameProgressTracker::Instance()->HasGameProgress(GameMode::Classic));
    ui->StartGamePlay(GameMode::Classic);
    h.Advance(1.2);
    EXPECT_EQ(HintTool::Instance()->RemainingUses(), kHintUses - 1);
    EXPECT_EQ(Text("Canvas/SafeArea/GamePlay/HintButton/txtRemainTime"),
              std::to_string(kHintUses - 1));
    ui->RestartGame();
    h.Advance(1.2);
    EXPECT_EQ(HintTool::Instance()->RemainingUses(), kHintUses);
}

}  // namespace
}  // namespace Tessera::Testing
