// One complete simulated game (the real scene, a bot dropping through the finger's path, game
// time in frames, nothing drawn), as quadrix-sim plays it (each asset read once, no particles
// made) and as the game itself would (every asset read at every build, particles made), beside
// yardsticks of the same run: the fit check's trial scan on its worst case (a fixed piece of
// work), one frame of an empty scene, and one raw SQLite upsert in memory (the game stores its
// progress after every drop).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>

#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/ParticleEffect.h"
#include "sim/SimGame.h"
#include "support/WorstCaseBoard.h"

namespace {

using namespace Tessera::Sim;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The assets are the ones beside the program (the build links them there), as for the game.
// Arguments: the bot (0 random, 1 greedy, 2 lookahead) and whether the run is set up as
// quadrix-sim sets it up (1) or as the game (0). Iteration i plays the game of seed 1000000 + i
// (game i of `quadrix-sim --seed 1`); a fixed count of games makes runs comparable, since game
// lengths vary widely from seed to seed.
void BM_ClassicGame(benchmark::State& state) {
    GameSetup setup;
    setup.bot = static_cast<BotKind>(state.range(0));
    const bool asSimulator = state.range(1) != 0;
    Engine::Assets::KeepReads(asSimulator);
    Engine::ParticleEffect::SetSpawning(!asSimulator);
    std::uint64_t seed = 1000000;
    long long drops = 0;
    long long frames = 0;
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) {
        setup.seed = seed++;
        const GameRecord game = PlayGame(setup);
        drops += game.drops;
        frames += game.frames;
    }
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const auto games = static_cast<double>(state.iterations());
    // Per minute of one core's time, the figure the simulator is held to.
    state.counters["games/min"] = cpu > 0 ? 60.0 * games / cpu : 0.0;
    state.counters["drops/game"] = drops / games;
    state.counters["frames/game"] = frames / games;
    state.counters["us/drop"] = drops > 0 ? 1e6 * cpu / static_cast<double>(drops) : 0.0;
    Engine::Assets::KeepReads(false);
    Engine::ParticleEffect::SetSpawning(true);
}
BENCHMARK(BM_ClassicGame)
    ->Args({0, 1})
    ->ArgNames({"bot", "sim"})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicGame)
    ->Args({1, 1})
    ->Args({1, 0})
    ->ArgNames({"bot", "sim"})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicGame)
    ->Args({2, 1})
    ->ArgNames({"bot", "sim"})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The yardstick: the fit check's trial scan, the same work on any build of the game.
void BM_ReferenceScan(benchmark::State& state) {
    Tessera::WorstCase w;
    for (auto _ : state) {
        const bool any = w.AnyFitsByScan();
        benchmark::DoNotOptimize(any);
        state.PauseTiming();
        w.h.Step();  // the scan's copies go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReferenceScan)->Unit(benchmark::kMicrosecond);

void BM_EmptySceneFrame(benchmark::State& state) {
    Engine::Harness h;
    for (auto _ : state)
        h.GetScene().Step(Engine::Harness::kFrameSeconds);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_RawSqliteUpsert(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, "CREATE TABLE kv (k TEXT PRIMARY KEY, v TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv (k, v) VALUES (?1, ?2) ON CONFLICT(k) DO UPDATE SET "
                       "v = excluded.v",
                       -1, &upsert, nullptr);
    const std::string value(2000, 'x');  // about the size of a stored game
    for (auto _ : state) {
        sqlite3_bind_text(upsert, 1, "gameProgress_Classic", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsert);

}  // namespace

BENCHMARK_MAIN();
