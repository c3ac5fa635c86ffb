#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "localization/LocalizationManager.h"
#include "platform/UIRect.h"
#include "session/FullTrayOrder.h"
#include "session/HintTool.h"
#include "session/RescueGame.h"
#include "session/SceneBoardModel.h"
#include "session/SealedMove.h"
#include "session/SealedMoveView.h"
#include "session/WholeSceneFixture.h"
#include "support/BoardRows.h"

namespace Tessera::Testing {
namespace {

constexpr const char* kPanel = "Canvas/SafeArea/GameOver/Panel";

class SealedMoveTest : public WholeSceneFixture {
protected:
    void Start(bool lookBack) {
        settings->classicModeSettings.boardSize = BoardSize::BoardSize_8X8;
        Open(0);
        HintTool::Instance()->SetHintSettings({false, 1, 1, lookBack});
        Play(GameMode::Classic);
    }

    // Drops the tray's pieces, the first where the test says, then each on the first cell it
    // fits, until none fits; then declines the rescue and waits for the summary.
    void PlayToTheEnd(int tray, int row, int column) {
        ASSERT_TRUE(GameDriver::Drop(tray, row, column));
        h.Advance(0.3);
        for (bool dropped = true; dropped;) {
            dropped = false;
            const auto moves =
                Search::LegalMoves(Search::ReadBoard(*GamePlay::Instance()), Search::ReadTray(*ui));
            if (!moves.empty()) {
                ASSERT_TRUE(GameDriver::Drop(moves[0].tray, moves[0].row, moves[0].column));
                h.Advance(0.3);
                dropped = true;
            }
        }
        h.Advance(GamePlayUI::kGameOverMessageSeconds + 1.0);
        if (Shown(c->rescueGameScreen)) {
            c->rescueGameScreen->GetComponent<RescueGame>()->OnCloseButtonPressed();
            h.Advance(1.5);
        }
        ASSERT_TRUE(Shown(c->gameOverScreen));
    }

    SealedMoveView& View() { return *c->gameOverScreen->GetComponent<SealedMoveView>(); }
    Engine::Vector2 PanelSize() { return h.Find(kPanel)->Rect()->Size(); }
    std::string Caption() { return Text(std::string(kPanel) + "/SealedMove/txtSealedMove"); }
    static std::string Words(const char* key) {
        return LocalizationManager::Instance()->GetTextWithTag(key);
    }
};

// Only the T first places this tray: the bar first seals the game, and the summary shows the
// bar's placement, then the order of the same tray that places all three.
TEST_F(SealedMoveTest, ABetterOrderIsReplayedAfterTheMoveThatSealedTheGame) {
    const std::vector<std::string> trap = {".##.####", "...#.##.", "#.#.##..", "##.#.##.",
                                           ".####.##", ".####.##", "#######.", "###..#.#"};
    Start(true);
    const Engine::Vector2 designed = PanelSize();
    FillCells(trap);
    Deal(0, "Line3");
    Deal(1, "T4");
    Deal(2, "Corner3");
    const auto dealt = Search::BoardFromRows(trap);
    const auto tray = Search::ReadTray(*ui);
    // A place for the bar after which no order places the other two.
    std::optional<Search::Move> sealing;
    for (const Search::Move& m : Search::LegalMoves(dealt, {tray[0]})) {
        const auto after = Search::Place(dealt, tray[0].turns[0], m.row, m.column);
        if (!sealing && !Search::FullTrayOrder(after->after, {tray[1], tray[2]}))
            sealing = m;
    }
    ASSERT_TRUE(sealing);
    PlayToTheEnd(0, sealing->row, sealing->column);

    const auto& replay = SealedMove::Instance()->Replay();
    ASSERT_TRUE(replay);
    EXPECT_EQ(Search::RowsOf(replay->dealt), trap);
    ASSERT_FALSE(replay->played.empty());
    EXPECT_EQ(replay->played.front(), *sealing);
    ASSERT_TRUE(replay->saving);
    // The saving order places every piece of the tray, each once.
    Search::BoardModel board = dealt;
    std::vector<int> used;
    for (const Search::Move& m : *replay->saving) {
        const auto after =
            Search::Place(board, tray[static_cast<std::size_t>(m.tray)].turns[0], m.row, m.column);
        ASSERT_TRUE(after) << "move of piece " << m.tray;
        board = after->after;
        used.push_back(m.tray);
    }
    std::sort(used.begin(), used.end());
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2}));

    // The summary grows by the look back, which shows the played tray, then the better order.
    EXPECT_EQ(PanelSize().y, designed.y + View().sectionHeight);
    EXPECT_EQ(Caption(), Words(SealedMoveView::kLastMoveText));
    h.Advance(SealedMoveView::kStepSeconds * static_cast<float>(replay->played.size() + 1) +
              SealedMoveView::kHoldSeconds + 0.1);
    EXPECT_EQ(Caption(), Words(SealedMoveView::kBetterOrderText));
}

// One free cell in every row and column, on the diagonal: a dot fits anywhere, two 3 x 3
// squares fit in no order, whatever the dot clears.
// A whole game played to its end, trays dealt and refilled by the game itself: the replay
// starts from the last deal, its placements are the game's own, one after another, and after
// them the rest of that tray fits nowhere; an order it offers places the whole tray.
TEST_F(SealedMoveTest, ARealGamesLastTrayIsFollowedFromItsDeal) {
    Start(true);
    std::mt19937 random(3);
    for (int drops = 0; drops < 400 && !ui->IsEnding(); ++drops) {
        const auto moves =
            Search::LegalMoves(Search::ReadBoard(*GamePlay::Instance()), Search::ReadTray(*ui));
        if (moves.empty())
            break;
        const Search::Move& m = moves[random() % moves.size()];
        ASSERT_TRUE(GameDriver::Drop(m.tray, m.row, m.column));
        h.Advance(0.8);
    }
    h.Advance(GamePlayUI::kGameOverMessageSeconds + 1.0);
    if (Shown(c->rescueGameScreen)) {
        c->rescueGameScreen->GetComponent<RescueGame>()->OnCloseButtonPressed();
        h.Advance(1.5);
    }
    ASSERT_TRUE(Shown(c->gameOverScreen));
    const auto& replay = SealedMove::Instance()->Replay();
    ASSERT_TRUE(replay);
    ASSERT_FALSE(replay->played.empty());
    auto apply = [&](const std::vector<Search::Move>& moves, std::vector<int>* left) {
        Search::BoardModel board = replay->dealt;
        for (const Search::Move& m : moves) {
            const auto it = std::find_if(replay->pieces.begin(), replay->pieces.end(),
                                         [&](const auto& p) { return p.tray == m.tray; });
            EXPECT_NE(it, replay->pieces.end());
            if (it == replay->pieces.end())
                return board;
            const auto after =
                Search::Place(board, it->turns[static_cast<std::size_t>(m.taps)], m.row, m.column);
            EXPECT_TRUE(after);
            if (!after)
                return board;
            board = after->after;
            if (left != nullptr)
                std::erase(*left, m.tray);
        }
        return board;
    };
    std::vector<int> left;
    for (const auto& p : replay->pieces)
        left.push_back(p.tray);
    const Search::BoardModel end = apply(replay->played, &left);
    EXPECT_EQ(Search::RowsOf(end), Search::RowsOf(Search::ReadBoard(*GamePlay::Instance())));
    for (const auto& p : replay->pieces) {
        if (std::find(left.begin(), left.end(), p.tray) != left.end()) {
            EXPECT_TRUE(Search::LegalMoves(end, {p}).empty()) << "piece " << p.tray;
        }
    }
    if (replay->saving) {
        EXPECT_EQ(replay->saving->size(), replay->pieces.size());
        apply(*replay->saving, nullptr);
    }
}

class SealedMoveOnOff : public SealedMoveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SealedMoveOnOff, ADealWithNoWayOutSaysSoAndTheSettingOffKeepsThePlainSummary) {
    const std::vector<std::string> diagonal = {".#######", "#.######", "##.#####", "###.####",
                                               "####.###", "#####.##", "######.#", "#######."};
    const bool lookBack = GetParam();
    Start(lookBack);
    const Engine::Vector2 designed = PanelSize();
    FillCells(diagonal);
    Deal(0, "Dot");
    Deal(1, "Square3");
    Deal(2, "Square3");
    PlayToTheEnd(0, 3, 3);
    const auto& replay = SealedMove::Instance()->Replay();
    if (!lookBack) {
        EXPECT_FALSE(replay);
        EXPECT_EQ(PanelSize(), designed);
        EXPECT_FALSE(h.Find(std::string(kPanel) + "/SealedMove")->ActiveSelf());
        return;
    }
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->saving);
    EXPECT_EQ(replay->played, (std::vector<Search::Move>{{0, 0, 3, 3}}));
    EXPECT_EQ(PanelSize().y, designed.y + View().sectionHeight);
    EXPECT_EQ(Caption(), Words(SealedMoveView::kNoWayOutText));
    h.Advance(3 * SealedMoveView::kHoldSeconds);
    EXPECT_EQ(Caption(), Words(SealedMoveView::kNoWayOutText));
}

INSTANTIATE_TEST_SUITE_P(LookBack, SealedMoveOnOff, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace Tessera::Testing
