// Frames of the whole game scene drawn headless as the window draws them, beside the bare SDL
// frame (one clear and present on the same software renderer) as the yardstick:
//   - an idle Classic game frame, drawn when something changed (as the window does) and
//     repainted in full every frame (as it did before);
//   - a drag frame (a finger holding a tray piece over the board), with and without drawing,
//     on the 8 x 8 and the 12 x 12 board;
//   - heap allocations per frame for each;
//   - the world position of an object at depth 4, 8 and 16, and the first hit query of a
//     frame on the game scene, as the fit check and a tap make it.
// Instructions per idle frame, repeatably, from the difference of two runs of N and 2N frames:
//   valgrind --tool=callgrind build/release/bench_scene_frame --benchmark_filter='IdleFrames/100/'
//   valgrind --tool=callgrind build/release/bench_scene_frame --benchmark_filter='IdleFrames/200/'
//   (the second total minus the first) / 100; the same with BareFrames for the yardstick.
//   (The names end in "/iterations:1", so a filter ending in "$" matches nothing.)
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"
#include "support/DrawnGame.h"

#include <memory>

#include "app/GameDriver.h"
#include "app/GameScene.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/HitArea.h"
#include "platform/Pointer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Redraw.h"
#include "platform/SpriteSource.h"
#include "platform/StoredDateTime.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "session/GamePlayUI.h"
#include "theme/SpriteLibrary.h"
#include "ui/UIController.h"

namespace {

using namespace Engine;

using bench::Drawing;
using bench::DrawnGame;
using bench::Target;
constexpr std::uint64_t kSeed = 5;

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) /
                                     static_cast<double>(state.iterations());
}

// The yardstick: the bare SDL program's frame.
void BM_BareSdlFrame(benchmark::State& state) {
    Target t;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(t.renderer, 27, 35, 64, 255);
        SDL_RenderClear(t.renderer);
        SDL_RenderPresent(t.renderer);
    }
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleGameFrame(benchmark::State& state) {
    DrawnGame game(static_cast<Drawing>(state.range(0)), kSeed, 8);
    game.Frame();
    const long before = bench::allocations.load();
    for (auto _ : state)
        game.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_IdleGameFrame)
    ->ArgName("draw")
    ->Arg(static_cast<int>(Drawing::Changed))
    ->Arg(static_cast<int>(Drawing::Every))
    ->Unit(benchmark::kMicrosecond);

// A finger holds the first tray piece over the board and moves it one way and back.
void BM_DragFrame(benchmark::State& state) {
    DrawnGame game(static_cast<Drawing>(state.range(1)), kSeed, static_cast<int>(state.range(0)));
    const auto from = Tessera::GameDriver::TrayCentre(0);
    const auto over = Tessera::GameDriver::CellCentre(2, 2);
    if (!from || !over) {
        state.SkipWithError("no piece or no cell");
        return;
    }
    const Vector2 start = Camera::WorldToScreen(*from);
    const Vector2 a = Camera::WorldToScreen(*over);
    const Vector2 b = a + Vector2{40, 25};
    PointerInput::Press(start);
    game.Frame();
    PointerInput::Move(a);
    game.Frame();
    PointerInput::Move(b);
    game.Frame();
    const long before = bench::allocations.load();
    bool there = false;
    for (auto _ : state) {
        PointerInput::Move(there ? a : b);
        there = !there;
        game.Frame();
    }
    ReportAllocations(state, before);
    PointerInput::Release(there ? a : b);
    game.Frame();
}
BENCHMARK(BM_DragFrame)
    ->ArgNames({"board", "draw"})
    ->Args({8, static_cast<int>(Drawing::None)})
    ->Args({12, static_cast<int>(Drawing::None)})
    ->Args({8, static_cast<int>(Drawing::Changed)})
    ->Unit(benchmark::kMicrosecond);

// The world position of the innermost of a chain of objects, each turned, scaled and moved
// against its parent, read once per iteration with nothing changed in between.
void BM_WorldPosition(benchmark::State& state) {
    Harness h;
    SceneObject* at = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        at = h.GetScene().CreateObject("Link", at);
        Transform& t = at->GetTransform();
        t.SetLocalPosition({10.0f + static_cast<float>(i), 5.0f, 0.0f});
        t.SetLocalEulerAngles({0.0f, 0.0f, 7.0f});
        t.SetLocalScale({1.01f, 0.99f, 1.0f});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(at->GetTransform().Position());
}
BENCHMARK(BM_WorldPosition)->ArgName("depth")->Arg(4)->Arg(8)->Arg(16);

// An idle frame followed by one hit query over a board cell, as a tap or the first fit test of
// a frame asks: beside BM_IdleGameFrame/draw:1 it shows what the query adds to the frame.
void BM_IdleFrameAndHitQuery(benchmark::State& state) {
    DrawnGame game(Drawing::Changed, kSeed, static_cast<int>(state.range(0)));
    const auto cell = Tessera::GameDriver::CellCentre(2, 2);
    if (!cell) {
        state.SkipWithError("no cell");
        return;
    }
    game.Frame();
    for (auto _ : state) {
        game.Frame();
        benchmark::DoNotOptimize(HitAreas::FirstAt(cell->XY()));
    }
}
BENCHMARK(BM_IdleFrameAndHitQuery)
    ->ArgName("board")
    ->Arg(8)
    ->Arg(12)
    ->Unit(benchmark::kMicrosecond);

// Fixed frame counts for callgrind (see the top of the file).
void BM_IdleFrames(benchmark::State& state) {
    DrawnGame game(Drawing::Changed, kSeed, 8);
    game.Frame();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            game.Frame();
    }
}
BENCHMARK(BM_IdleFrames)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareFrames(benchmark::State& state) {
    Target t;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            SDL_SetRenderDrawColor(t.renderer, 27, 35, 64, 255);
            SDL_RenderClear(t.renderer);
            SDL_RenderPresent(t.renderer);
        }
    }
}
BENCHMARK(BM_BareFrames)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
