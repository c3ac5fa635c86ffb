#pragma once

// The fit check's worst case: a 12 x 12 checkerboard (72 free cells, no two of them side by
// side), three pieces, four rotations each, nothing fits. Its trial scan is also a fixed piece
// of work that other benchmarks run beside their own as a yardstick.
#include <memory>
#include <vector>

#include "app/GameScreen.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapePlacementChecker.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "session/GamePlayUI.h"

namespace Tessera {

struct WorstCase {
    Engine::Harness h;
    std::vector<BlockShape*> pieces;
    BlockShapePlacementChecker* checker = nullptr;

    WorstCase() {
        // The settings asset of the source tree this program was built from.
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        auto settings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
        settings->classicModeSettings.boardSize = BoardSize::BoardSize_12X12;
        settings->classicModeSettings.blockSize = 70;
        settings->classicModeSettings.allowRotation = true;
        GameScreen::Build(h.GetScene());
        GamePlayUI* ui = GamePlayUI::Instance();
        ui->SetGamePlaySettings(settings);
        ui->StartGamePlay(GameMode::Classic);
        h.Step();
        GamePlay* gamePlay = GamePlay::Instance();
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                if ((r + c) % 2 == 0)
                    gamePlay->allRows[r][c]->PlaceBlock("B1");
        Engine::SceneObject* shelf = h.GetScene().CreateObject("Shelf");
        for (const char* name : {"Line2", "Corner3", "Square2"})
            for (const auto& info : settings->standardBlockShapesInfo)
                if (info.blockShape.name == name)
                    pieces.push_back(BlockShape::Create(info, false, shelf));
        checker = gamePlay->blockShapeController->blockShapePlacementChecker.Get();
        h.Step();
    }

    /// Whether any piece fits, by the fast check.
    bool AnyFits() const {
        bool any = false;
        for (BlockShape* piece : pieces)
            any = checker->CheckShapeCanbePlaced(*piece) || any;
        return any;
    }
    /// The same by the trial scan; its copies go at the end of the next frame.
    bool AnyFitsByScan() const {
        bool any = false;
        for (BlockShape* piece : pieces)
            any = checker->CheckShapeCanbePlacedByScan(*piece) || any;
        return any;
    }
};

}  // namespace Tessera
