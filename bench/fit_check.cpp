// The fit check on its worst case: a 12 x 12 checkerboard (72 free cells, no two of them side
// by side), three pieces, four rotations each, nothing fits. The fast bit-board check against
// the trial scan with a copy of the piece.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameScreen.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapePlacementChecker.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "session/GamePlayUI.h"

namespace {

using namespace Tessera;

struct WorstCase {
    Engine::Harness h;
    std::vector<BlockShape*> pieces;
    BlockShapePlacementChecker* checker = nullptr;

    WorstCase() {
        // The settings asset of the source tree this program was built from.
        Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                "assets");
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
};

WorstCase& Fixture() {
    static WorstCase w;
    return w;
}

void BM_FitCheckFast(benchmark::State& state) {
    WorstCase& w = Fixture();
    for (auto _ : state) {
        bool any = false;
        for (BlockShape* piece : w.pieces)
            any = w.checker->CheckShapeCanbePlaced(*piece) || any;
        benchmark::DoNotOptimize(any);
        if (any)
            state.SkipWithError("a piece fits on the worst-case board");
    }
}
BENCHMARK(BM_FitCheckFast);

void BM_FitCheckReferenceScan(benchmark::State& state) {
    WorstCase& w = Fixture();
    for (auto _ : state) {
        bool any = false;
        for (BlockShape* piece : w.pieces)
            any = w.checker->CheckShapeCanbePlacedByScan(*piece) || any;
        benchmark::DoNotOptimize(any);
        if (any)
            state.SkipWithError("a piece fits on the worst-case board");
        state.PauseTiming();
        w.h.Step();  // the scan's copies go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FitCheckReferenceScan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
