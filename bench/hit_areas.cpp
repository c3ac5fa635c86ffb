// The point test of the fit check on the largest board: 12 x 12 cells of hit areas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Harness.h"
#include "platform/HitArea.h"
#include "platform/UIRect.h"

using namespace Engine;

namespace {

// Lays out a 12 x 12 grid of hit areas and times point queries against it: at cell centres, off
// the board, as a full fit scan, and as a plain walk over the cells for comparison. Each benchmark
// builds its own Board, whose harness holds the scene that the raw cell pointers refer to. Nothing
// moves or changes state inside the timed loops.
constexpr int kSide = 12;
constexpr float kCell = 80.0f;
// A step of 86 with cells of 80 leaves a gap of 6, so no two cells overlap and a point lies in one
// cell at most.
constexpr float kStep = 86.0f;

struct Board {
    Harness harness;
    std::vector<HitArea*> cells;
    std::vector<Vector2> centres;

    Board() {
        SceneObject* canvas = harness.GetScene().CreateObject("Canvas");
        canvas->AddComponent<UIRect>()->SetSize({1080, 1920});
        SceneObject* screen = harness.GetScene().CreateObject("GamePlay", canvas);
        screen->AddComponent<UIRect>()->Stretch();
        SceneObject* root = harness.GetScene().CreateObject("Board", screen);
        root->AddComponent<UIRect>()->SetSize({kSide * kStep, kSide * kStep});
        root->GetTransform().SetPosition({0, 150, 0});
        // This is -11 * 86 / 2 = -473, so columns run from x = -473 to 473 and rows from y = 473
        // down to -473 around the root.
        const float start = -(kSide - 1) * kStep * 0.5f;
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                SceneObject* cell = harness.GetScene().CreateObject("Cell", root);
                cell->AddComponent<UIRect>()->SetSize({kCell, kCell});
                cell->GetTransform().SetLocalPosition({start + c * kStep, -start - r * kStep, 0});
                cells.push_back(cell->AddComponent<HitArea>());
                centres.push_back(cell->GetTransform().Position().XY());
            }
        }
        // Every other cell is taken, as on a half-full board.
        for (std::size_t i = 0; i < cells.size(); i += 2)
            cells[i]->SetEnabled(false);
    }
};

void BM_FirstAtCellCentres(benchmark::State& state) {
    Board b;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HitAreas::FirstAt(b.centres[i]));
        i = (i + 1) % b.centres.size();
    }
}
BENCHMARK(BM_FirstAtCellCentres);

void BM_FirstAtOffBoard(benchmark::State& state) {
    Board b;
    // Far outside the board, whose cells end near x = 513, so this is the query that finds
    // nothing.
    for (auto _ : state)
        benchmark::DoNotOptimize(HitAreas::FirstAt({2000, 2000}));
}
BENCHMARK(BM_FirstAtOffBoard);

// One fit check of a 4-block piece: every cell as the first block, four rotations.
void BM_FitScanFourBlocksFourTurns(benchmark::State& state) {
    Board b;
    const Vector2 offsets[4] = {{0, 0}, {kStep, 0}, {2 * kStep, 0}, {2 * kStep, -kStep}};
    for (auto _ : state) {
        int fits = 0;
        for (int turn = 0; turn < 4; ++turn) {
            for (const Vector2& origin : b.centres) {
                bool all = true;
                for (const Vector2& o : offsets) {
                    // Turns the piece about its first block. In each turn it spans two
                    // neighbouring columns, one of them disabled, so no origin fits and the scan
                    // never ends early with a success.
                    const Vector2 p = origin + Rotate(o, 90.0f * turn);
                    if (HitAreas::FirstAt(p) == nullptr) {
                        all = false;
                        break;
                    }
                }
                fits += all ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(fits);
    }
}
BENCHMARK(BM_FitScanFourBlocksFourTurns);

// The same test without the cache: each query works out every world rectangle afresh.
void BM_UncachedCellCentres(benchmark::State& state) {
    Board b;
    std::size_t i = 0;
    for (auto _ : state) {
        HitArea* found = nullptr;
        for (HitArea* a : b.cells) {
            // The enabled test comes first, so disabled cells cost no rectangle. Centre 1 is found
            // after one rectangle, centre 143 after 72, and an even centre works out all 72 and
            // finds nothing.
            if (a->IsActiveAndEnabled() && a->WorldRect().Contains(b.centres[i])) {
                found = a;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        i = (i + 1) % b.centres.size();
    }
}
BENCHMARK(BM_UncachedCellCentres);

}  // namespace

BENCHMARK_MAIN();
