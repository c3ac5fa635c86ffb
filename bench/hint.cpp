// The hint's lookahead search, per answer and per slice (the most a frame waits for it), on
// 8 x 8 and 12 x 12 boards, beside the frame budget of 60 frames a second. The tray is the
// dearest kind: three big pieces that may all be turned, on an empty board and on a half-full
// one of a fixed seed. Then the longest frame of the drawn game while a hint is worked out,
// beside the longest frame of the same game drawn without one; and the summary's exhaustive
// search of a sealed tray, where it finds no order (the whole tree).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "support/DrawnGame.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "session/BoardModel.h"
#include "session/FullTrayOrder.h"
#include "session/GamePlayUI.h"
#include "session/HintTool.h"
#include "session/LookaheadSearch.h"

namespace {

using namespace Tessera::Search;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

std::vector<Offset> Turn(const std::vector<Offset>& blocks) {
    std::vector<Offset> out;
    for (const Offset& o : blocks)
        out.push_back({o.column, -o.row});
    return out;
}

TrayPiece Turnable(int tray, std::vector<Offset> blocks) {
    TrayPiece p{tray, {}};
    for (int t = 0; t < 4; ++t) {
        p.turns.push_back(blocks);
        blocks = Turn(blocks);
    }
    return p;
}

std::vector<TrayPiece> BigTray() {
    return {Turnable(0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}),
            Turnable(1, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}),
            Turnable(2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}})};
}

// Half the cells occupied at random, with no full line (the game clears those at once).
BoardModel Board(int size, bool halfFull) {
    BoardModel b;
    b.size = size;
    if (!halfFull)
        return b;
    std::mt19937 random(7);
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c)
            if (random() % 2 == 0)
                b.Set(r, c);
        if (b.filled[r] == (1u << size) - 1u)
            b.filled[r] &= static_cast<std::uint16_t>(~1u);
    }
    return b;
}

LineScoring Scoring() {
    return {10, 10, {}};
}

void Report(benchmark::State& state, double longestSliceMs) {
    state.counters["longest slice ms"] = longestSliceMs;
    state.counters["slice / frame budget"] = longestSliceMs / kFrameBudgetMs;
    state.counters["frame budget ms"] = kFrameBudgetMs;
}

// Arguments: board side, half full (1) or empty (0).
void BM_HintAnswer(benchmark::State& state) {
    const BoardModel board = Board(static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::vector<TrayPiece> tray = BigTray();
    LookaheadSearch search(Scoring());
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(search.Best(board, tray, {}));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    const double perAnswer = total / static_cast<double>(state.iterations());
    state.counters["answer / frame budget"] = perAnswer / kFrameBudgetMs;
}

void BM_HintSlices(benchmark::State& state) {
    const BoardModel board = Board(static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::vector<TrayPiece> tray = BigTray();
    LookaheadSearch search(Scoring());
    double longest = 0;
    long slices = 0;
    for (auto _ : state) {
        search.Start(board, tray, {});
        for (bool done = false; !done;) {
            const auto start = std::chrono::steady_clock::now();
            done = search.Step();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
            ++slices;
        }
        benchmark::DoNotOptimize(search.Answer());
    }
    Report(state, longest);
    state.counters["slices / answer"] =
        static_cast<double>(slices) / static_cast<double>(state.iterations());
}

void Boards(benchmark::internal::Benchmark* b) {
    b->ArgNames({"side", "halfFull"});
    for (int side : {8, 12})
        for (int half : {0, 1})
            b->Args({side, half});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_HintAnswer)->Apply(Boards);
BENCHMARK(BM_HintSlices)->Apply(Boards);

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// The game on screen, drawn every frame, with pieces that turn on an empty board of the side:
// the most moves a hint searches. Argument: 1 with a hint worked out, 0 the same frames bare.
void BM_FramesWhileHinting(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    bench::DrawnGame game(bench::Drawing::Every, 7, side);
    Tessera::GamePlayUI::Instance()->SetAllowRotaionInGame(true);
    Tessera::HintTool& hint = *Tessera::HintTool::Instance();
    const bool hinting = state.range(1) != 0;
    double longest = 0;
    long frames = 0;
    for (auto _ : state) {
        if (hinting)
            hint.OnHintPaid();
        // As many frames as a hint takes, and the one that shows it.
        for (int f = 0; f < 8; ++f) {
            const auto start = std::chrono::steady_clock::now();
            game.Frame();
            longest = std::max(longest, Ms(start));
            ++frames;
        }
        if (hinting && !hint.ShownMove())
            state.SkipWithError("no hint shown");
        hint.HideHint();
    }
    state.counters["longest frame ms"] = longest;
    state.counters["frame / budget"] = longest / kFrameBudgetMs;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_FramesWhileHinting)
    ->ArgNames({"side", "hint"})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// Trays no order places, so the search walks the whole tree. Diagonal (0): one free cell a row
// and a column, every piece but a dot stuck. Bands (1): every third row full but one cell, the
// rows between free; a dot and a bar go down in hundreds of ways, a 3 x 3 square never.
void BM_SealedNoWayOut(benchmark::State& state) {
    BoardModel board;
    board.size = static_cast<int>(state.range(0));
    const std::uint16_t full = static_cast<std::uint16_t>((1u << board.size) - 1u);
    std::vector<TrayPiece> tray = BigTray();
    tray[0] = Turnable(0, {{0, 0}});
    if (state.range(1) == 0) {
        for (int r = 0; r < board.size; ++r)
            board.filled[r] = static_cast<std::uint16_t>(full & ~(1u << r));
    } else {
        for (int r = 2; r < board.size; r += 3)
            board.filled[r] = static_cast<std::uint16_t>(full & ~(1u << (r % board.size)));
        tray[1] = Turnable(1, {{0, 0}, {0, 1}});
        tray[2] =
            Turnable(2, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    }
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FullTrayOrder(board, tray));
        longest = std::max(longest, Ms(start));
    }
    state.counters["longest ms"] = longest;
    state.counters["longest / frame budget"] = longest / kFrameBudgetMs;
}
BENCHMARK(BM_SealedNoWayOut)
    ->ArgNames({"side", "bands"})
    ->Args({8, 0})
    ->Args({12, 0})
    ->Args({8, 1})
    ->Args({12, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
