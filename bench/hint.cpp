// The hint's lookahead search, per answer and per slice (the most a frame waits for it), on
// 8 x 8 and 12 x 12 boards, beside the frame budget of 60 frames a second. The tray is the
// dearest kind: three big pieces that may all be turned, on an empty board and on a half-full
// one of a fixed seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "session/BoardModel.h"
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

}  // namespace

BENCHMARK_MAIN();
