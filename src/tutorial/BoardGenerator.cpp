/*
 * Builds the tutorial board with its cells closed, then opens the line that the current step
 * teaches. GenerateBoard must run before UpdateBoardForTutorial, which works on the finished rows
 * and columns. The static casts rely on CreateCell having made the tutorial's own Block type.
 */
#include "tutorial/BoardGenerator.h"

#include "platform/SceneObject.h"
#include "tutorial/Block.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/TutorialLines.h"

namespace Tessera::Tutorial {

Tessera::GamePlay* BoardGenerator::LineRules() const {
    return GamePlay::Instance();
}

Tessera::Block* BoardGenerator::CreateCell() {
    return Tessera::Block::CreateCell<Block>(blockRoot.Get(), defaultSpriteTag);
}

void BoardGenerator::GenerateBoard() {
    Tessera::BoardGenerator::GenerateBoard(nullptr);
    for (const auto& row : LineRules()->allRows)
        for (Tessera::Block* cell : row)
            static_cast<Block*>(cell)->SetAccepting(false);
}

void BoardGenerator::UpdateBoardForTutorial(int step) {
    GamePlay* gamePlay = GamePlay::Instance();
    GamePlayUI* ui = GamePlayUI::Instance();
    Engine::SceneObject* frame = ui->boardHighlightImage.Get();
    if (gamePlay->BoardSize() <= kTaughtLine)
        return;
    auto open = [](const std::vector<Tessera::Block*>& line, bool accepting) {
        for (Tessera::Block* cell : line)
            static_cast<Block*>(cell)->SetAccepting(accepting);
    };
    if (step == kColumnStep) {
        open(gamePlay->GetEntirColumn(kTaughtLine), true);
        if (frame != nullptr)
            frame->SetActive(true);
    } else if (step == kRowStep) {
        // The column closes before the row opens because both contain the cell at (2, 2). In the
        // reverse order that centre cell would end closed and the row could not be filled.
        open(gamePlay->GetEntirColumn(kTaughtLine), false);
        open(gamePlay->GetEntireRow(kTaughtLine), true);
        if (frame != nullptr)
            frame->GetTransform().SetLocalEulerAngles({0, 0, 90});
    }
}

}  // namespace Tessera::Tutorial
