// The whole process, from spawning it to its exit after the first frame, beside the bare SDL
// program (bench_minimal_sdl_frame: one clear and present on a software renderer) as the
// yardstick. Each iteration spawns, one after another, the bare program and the game headless
// for one frame: undrawn (the headless default), drawn (--draw every) and drawn on a first start
// (a fresh data folder, so the store is made anew). Taking turns keeps a busy machine from
// favouring one of them; the counters are the medians over the iterations and their ratios to
// the yardstick's median:
//   build/release/bench_cold_start
// QUADRIX_GAME=path/to/quadrix times another build of the game against the same yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Launcher.h"
#include "support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Milliseconds from spawning the program to its exit; a failed run stops the benchmark.
double TimeRun(benchmark::State& state, const std::vector<std::string>& argv) {
    const auto start = Clock::now();
    const RunResult r = Launch(argv, std::chrono::seconds(60));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (r.status != 0)
        state.SkipWithError((argv[0] + " failed: " + r.output).c_str());
    return ms;
}

void ColdStart(benchmark::State& state) {
    const std::string bin = QUADRIX_BINARY_DIR;
    const char* other = std::getenv("QUADRIX_GAME");
    const std::string game = other != nullptr ? other : bin + "/quadrix";
    TempFolder returning;
    const std::vector<std::string> bare{bin + "/bench_minimal_sdl_frame"};
    const std::vector<std::string> undrawn{game, "--headless", "--frames",
                                           "1",  "--data-dir", returning.Path().string()};
    std::vector<std::string> drawn = undrawn;
    drawn.insert(drawn.end(), {"--draw", "every"});
    // The first start of all makes the data folder; the runs timed are a returning player's.
    TimeRun(state, drawn);
    std::vector<double> bareMs;
    std::vector<double> undrawnMs;
    std::vector<double> drawnMs;
    std::vector<double> firstMs;
    for (auto _ : state) {
        bareMs.push_back(TimeRun(state, bare));
        undrawnMs.push_back(TimeRun(state, undrawn));
        drawnMs.push_back(TimeRun(state, drawn));
        TempFolder fresh;
        std::vector<std::string> first{game,     "--headless", "--frames",   "1",
                                       "--draw", "every",      "--data-dir", fresh.Path().string()};
        firstMs.push_back(TimeRun(state, first));
    }
    const double yardstick = Median(bareMs);
    state.counters["bare_ms"] = yardstick;
    state.counters["undrawn_ms"] = Median(undrawnMs);
    state.counters["drawn_ms"] = Median(drawnMs);
    state.counters["first_start_drawn_ms"] = Median(firstMs);
    if (yardstick > 0) {
        state.counters["undrawn_x"] = Median(undrawnMs) / yardstick;
        state.counters["drawn_x"] = Median(drawnMs) / yardstick;
        state.counters["first_start_drawn_x"] = Median(firstMs) / yardstick;
    }
}
BENCHMARK(ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
