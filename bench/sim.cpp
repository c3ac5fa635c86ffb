// One complete simulated game (the real scene, a bot dropping through the finger's path, game
// time in frames, nothing drawn), beside two yardsticks of the same run: one frame of an empty
// scene, and one raw SQLite upsert in memory (the game stores its progress after every drop).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/Harness.h"
#include "sim/SimGame.h"

namespace {

using namespace Tessera::Sim;

// The assets are the ones beside the program (the build links them there), as for the game.
// Argument: 0 random, 1 greedy, 2 lookahead. Every iteration is a new game of its own seed.
void BM_ClassicGame(benchmark::State& state) {
    GameSetup setup;
    setup.bot = static_cast<BotKind>(state.range(0));
    std::uint64_t seed = 1000000;
    long long drops = 0;
    long long frames = 0;
    for (auto _ : state) {
        setup.seed = seed++;
        const GameRecord game = PlayGame(setup);
        drops += game.drops;
        frames += game.frames;
    }
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/min"] = benchmark::Counter(60.0 * games, benchmark::Counter::kIsRate);
    state.counters["drops/game"] = static_cast<double>(drops) / games;
    state.counters["frames/game"] = static_cast<double>(frames) / games;
}
BENCHMARK(BM_ClassicGame)->Arg(0)->Arg(1)->Arg(2)->ArgName("bot")->Unit(benchmark::kMillisecond);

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
