// The fit check on its worst case (bench/support/WorstCaseBoard.h). The fast bit-board check
// against the trial scan with a copy of the piece.
#include <benchmark/benchmark.h>

#include "support/WorstCaseBoard.h"

namespace {

using namespace Tessera;

WorstCase& Fixture() {
    static WorstCase w;
    return w;
}

void BM_FitCheckFast(benchmark::State& state) {
    WorstCase& w = Fixture();
    for (auto _ : state) {
        const bool any = w.AnyFits();
        benchmark::DoNotOptimize(any);
        if (any)
            state.SkipWithError("a piece fits on the worst-case board");
    }
}
BENCHMARK(BM_FitCheckFast);

void BM_FitCheckReferenceScan(benchmark::State& state) {
    WorstCase& w = Fixture();
    for (auto _ : state) {
        const bool any = w.AnyFitsByScan();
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
