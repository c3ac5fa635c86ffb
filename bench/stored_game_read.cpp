// Reading a stored game (the reader behind the continue button and the stored-game fuzz target)
// against the yardstick of parsing the same text with the JSON library alone, so the cost of
// the depth limit, the record reading and the range checks shows as the ratio.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "board/ProgressData.h"

namespace {

std::string Seed() {
    std::ifstream in(QUADRIX_SOURCE_DIR "/tests/fuzz/seeds/stored_game/BlastBombsRescued.json",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ReadStoredGame(benchmark::State& state) {
    const std::string text = Seed();
    for (auto _ : state) {
        Tessera::ProgressReading r = Tessera::ProgressData::Read(text, "gameProgress_Blast");
        if (!r.data)
            state.SkipWithError("the seed does not read");
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadStoredGame);

void BM_YardstickJsonParseOnly(benchmark::State& state) {
    const std::string text = Seed();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_YardstickJsonParseOnly);

}  // namespace

BENCHMARK_MAIN();
