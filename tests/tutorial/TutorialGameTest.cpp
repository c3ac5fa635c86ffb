#include <gtest/gtest.h>

#include "board/BlockShape.h"
#include "board/ShapeContainer.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Pointer.h"
#include "platform/UIGroup.h"
#include "tutorial/Block.h"
#include "tutorial/TutorialFixture.h"

namespace Tessera::Testing {
namespace {

using Json = nlohmann::ordered_json;

TEST_F(TutorialFixture, AFreshPlayersModeButtonOpensTheTutorialAndRemembersTheMode) {
    Open();
    Choose(GameMode::Timed);
    h.Advance(0.5);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{TutorialScreen::kName}));
    EXPECT_EQ(c->cachedSelectedMode, GameMode::Timed);
    EXPECT_EQ(Tut().currentGameMode, GameMode::Tutorial);
    EXPECT_FALSE(Engine::Preferences().HasKey("tutorialShown"));
    Engine::PointerInput::PressBack();
    h.Step();
    Engine::PointerInput::EndFrame();
    h.Advance(0.5);
    EXPECT_EQ(c->Peek(), TutorialScreen::kName) << "the back key leaves the tutorial alone";
}

TEST_F(TutorialFixture, WithTheTutorialSwitchedOffTheFirstGameStartsAndCountsAsSeen) {
    settings->tutorialModeSettings.modeEnabled = false;
    Open();
    Choose(GameMode::Timed);
    h.Advance(0.5);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{Screens::kGamePlay}));
    EXPECT_EQ(Engine::Preferences().GetInt("tutorialShown"), 1);
    EXPECT_EQ(GamePlayUI::Instance()->currentGameMode, GameMode::Timed);
    EXPECT_TRUE(State().is_null());
}

TEST_F(TutorialFixture, TheBoardIsFiveByFiveWhateverTheRecordSaysAndLaterReadersSeeFive) {
    // A wrong size goes in on purpose: the tutorial must put five into the settings themselves and
    // not just into its own board, or the two controllers would disagree about the size.
    settings->tutorialModeSettings.boardSize = BoardSize::BoardSize_8X8;
    Open();
    Choose(GameMode::Classic);
    EXPECT_EQ(Board().BoardSize(), 5);
    EXPECT_EQ(Tut().GetBoardSize(), 5);
    EXPECT_EQ(GamePlayUI::Instance()->GetGamePlaySettings().tutorialModeSettings.boardSize,
              BoardSize::BoardSize_5X5)
        << "the session controller reads the same record";
    // Cells are row and column pairs, so the open column reads (0,2), (1,2), (2,2), (3,2), (4,2).
    EXPECT_EQ(State()["enabledCells"], Line(true));
    EXPECT_EQ(State()["texts"], Json({Localized("txtTutorial1"), ""}));
}

TEST_F(TutorialFixture, InStepOneOnlyTheColumnTakesPiecesAndAFlatPieceIsDimmed) {
    Open();
    Choose(GameMode::Classic);
    h.Advance(1.0);
    BlockShape* pair = Tray().allShapeContainers[0]->Piece();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Owner()->Name(), "Pair");
    EXPECT_EQ(pair->GetTransform().LocalEulerAngles().z, 0.0f) << "upright, never turned";

    // Drop returns true although the piece is refused, so its result does not tell whether
    // anything was placed. The container, the cell and the second text have to be looked at
    // instead.
    ASSERT_TRUE(GameDriver::Drop(0, 0, 1));
    EXPECT_EQ(Tray().allShapeContainers[0]->Piece(), pair) << "refused beside the column";
    EXPECT_TRUE(Board().allRows[0][1]->isAvailable);
    EXPECT_EQ(State()["texts"][1], "") << "nothing was placed";

    // The pair covers rows 0 and 1 of column 2 and leaves rows 2 to 4, just enough for the triple.
    ASSERT_TRUE(GameDriver::Drop(0, 0, 2));
    EXPECT_FALSE(Board().allRows[0][2]->isAvailable);
    EXPECT_FALSE(Board().allRows[1][2]->isAvailable);
    EXPECT_EQ(State()["texts"][1], Localized("txtTutorial2"));
    EXPECT_EQ(State()["step"], 1);
    // The fit check after the placement dims the piece that cannot lie along the column.
    h.Advance(0.7);
    // The flat piece is two cells wide and the open column only one, so it has no place and drops
    // to half opacity. The triple still fits and stays at full opacity.
    const BlockShape* flat = Tray().allShapeContainers[2]->Piece();
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->GetComponent<Engine::UIGroup>()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(Tray().allShapeContainers[1]->Piece()->GetComponent<Engine::UIGroup>()->Alpha(),
                    1.0f);
}

// The checks fall 0.1, 0.9 and 1.2 s after the last drop: cells free again, still step one, then
// step two. That pins the pause without depending on the exact frame in which it ends.
TEST_F(TutorialFixture, TheClearedColumnLeadsToTheRowOneSecondLaterWithThePiecesTurned) {
    Open();
    Choose(GameMode::Classic);
    FillColumn();
    const auto& column = Board().GetEntirColumn(2);
    h.Advance(0.1);  // middle-out: the last cells go after two steps
    for (const Tessera::Block* cell : column)
        EXPECT_TRUE(cell->isAvailable);
    h.Advance(0.8);
    EXPECT_EQ(State()["step"], 1) << "the pause after the clear has not passed";
    // A cleared tutorial cell ends bright white, not in the game's empty colour.
    for (const Tessera::Block* cell : column)
        EXPECT_EQ(cell->GetComponent<Engine::Image>()->GetColor(), Engine::Color::White());
    h.Advance(0.3);
    const Json state = State();
    EXPECT_EQ(state["step"], 2);
    EXPECT_EQ(state["enabledCells"], Line(false)) << "the centre cell stays open";
    EXPECT_EQ(state["texts"], Json({Localized("txtTutorial3"), ""}));
    h.Advance(1.0);
    // The quarter turn lays the upright pair and triple along the row, while the flat pair now
    // stands across it. Waiting a second first lets the new pieces slide in.
    for (int i = 0; i < 3; ++i) {
        const BlockShape* piece = Tray().allShapeContainers[i]->Piece();
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_EQ(piece->Owner()->Name(), settings->tutorialBlockShapes_1[i].blockShape.name)
            << "the row step deals the list again from its start";
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalEulerAngles().z, 90.0f);
    }
    // The column's first cell lies outside the middle row, so unlike the centre cell it has to be
    // closed in step two.
    const auto* closed = dynamic_cast<Tutorial::Block*>(column.front());
    ASSERT_NE(closed, nullptr);
    EXPECT_FLOAT_EQ(closed->GetComponent<Engine::Image>()->GetColor().a,
                    Tutorial::Block::kClosedOpacity);
}

TEST_F(TutorialFixture, TheHandShowsAfterOneSecondAndGoesAtTheFirstDrag) {
    Open();
    Choose(GameMode::Classic);
    // The reads at 0.9 and 1.1 s lie on either side of the one second delay.
    h.Advance(0.9);
    EXPECT_FALSE(State()["handShown"]);
    h.Advance(0.2);
    EXPECT_TRUE(State()["handShown"]);
    BlockShape* piece = Tray().allShapeContainers[1]->Piece();
    // The pointer works in screen coordinates, so the piece's world position is converted first.
    // No frame runs between the press, the move and the checks, so the hand must go while the move
    // itself is handled.
    const Engine::Vector2 at = Engine::Camera::WorldToScreen(piece->GetTransform().Position());
    Engine::PointerInput::Press(at);
    EXPECT_TRUE(State()["handShown"]) << "a press alone is no drag";
    Engine::PointerInput::Move(at + Engine::Vector2{0, -60});
    EXPECT_FALSE(State()["handShown"]);
    Engine::PointerInput::Release(at + Engine::Vector2{0, -60});
}

TEST_F(TutorialFixture, TheSeenKeyIsWrittenOnlyAtTheEndAndThePopupStartsTheChosenGame) {
    Open();
    Choose(GameMode::Blast);
    FillColumn();
    h.Advance(1.2);
    EXPECT_FALSE(Engine::Preferences().HasKey("tutorialShown")) << "left now, it comes again";
    FillRow();
    h.Advance(0.9);
    EXPECT_FALSE(State()["popupShown"]);
    h.Advance(0.3);
    const Json end = State();
    EXPECT_EQ(end["step"], 3);
    EXPECT_TRUE(end["popupShown"]);
    EXPECT_EQ(end["enabledCells"], Json::array()) << "the board is hidden";
    EXPECT_EQ(Engine::Preferences().GetInt("tutorialShown"), 1);

    h.Advance(0.3);  // the input gate is open again
    Tut().ContinueGamePlay();
    h.Advance(0.5);
    EXPECT_EQ(c->ScreenStack(), (std::vector<std::string>{Screens::kGamePlay}))
        << "the tutorial screen closed on the way";
    EXPECT_TRUE(State().is_null());
    EXPECT_EQ(GamePlayUI::Instance()->currentGameMode, GameMode::Blast);
    EXPECT_EQ(GameDriver::Dump()["mode"], "Blast");
}

// One piece of five fills the column in a single drop, so the second drop completes it again 0.3 s
// into the first pause. Two clears must still move the step from 1 to 2 only once; counting both
// would reach step 3 and the popup.
TEST_F(TutorialFixture, AColumnFilledAgainInThePauseDoesNotSkipTheRow) {
    settings->tutorialBlockShapes_1 = {Kind("Five", {"X", "X", "X", "X", "X"})};
    Open();
    Choose(GameMode::Classic);
    h.Advance(1.0);
    ASSERT_TRUE(GameDriver::Drop(0, 0, 2));
    h.Advance(0.3);
    ASSERT_TRUE(GameDriver::Drop(1, 0, 2)) << "the cleared column takes pieces again at once";
    h.Advance(2.0);
    EXPECT_EQ(State()["step"], 2);
    EXPECT_FALSE(State()["popupShown"]);
}

TEST_F(TutorialFixture, NothingIsScoredSavedOrCountedOnTheGamesSide) {
    Open();
    Choose(GameMode::Classic);
    FillColumn();
    h.Advance(1.5);
    const Json game = GameDriver::Dump();
    EXPECT_EQ(game["score"], 0);
    EXPECT_EQ(game["linesCleared"], 0);
    EXPECT_EQ(game["board"], Json::array()) << "the game's board was never built";
    // Progress could be stored under the running mode or under the chosen one, so both keys are
    // checked.
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Tutorial"));
    EXPECT_FALSE(Engine::Preferences().HasKey("gameProgress_Classic"));
}

}  // namespace
}  // namespace Tessera::Testing
