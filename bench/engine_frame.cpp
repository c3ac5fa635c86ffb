// One frame of the scene loop with 1,000 idle components and 1,000 pending delayed calls,
// and the heap allocations such a steady-state frame makes.
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include "platform/Harness.h"

namespace {

struct Idle : Engine::Component {
    int frames = 0;
    void OnUpdate(float) override { ++frames; }
};

struct Ticker : Engine::Component {
    int ticks = 0;
};

void Populate(Engine::Scene& scene, int components, int pendingCalls, int repeatingCalls) {
    Engine::SceneObject* root = scene.CreateObject("Root");
    for (int i = 0; i < components; ++i) {
        auto* c = scene.CreateObject("Idle", root)->AddComponent<Idle>();
        if (i < pendingCalls)
            c->Invoke("Later", 1e9, [c] { ++c->frames; });
    }
    for (int i = 0; i < repeatingCalls; ++i) {
        auto* t = scene.CreateObject("Ticker", root)->AddComponent<Ticker>();
        t->InvokeRepeating("Tick", 0.0, 1.0 / 60.0, [t] { ++t->ticks; });
    }
}

void BM_Frame(benchmark::State& state) {
    Engine::Harness h;
    Populate(h.GetScene(), 1000, 1000, static_cast<int>(state.range(0)));
    h.Step(10);  // warm up: first updates, vector capacities
    long before = bench::allocations.load();
    for (auto _ : state)
        h.GetScene().Step(Engine::Harness::kFrameSeconds);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) /
                                     static_cast<double>(state.iterations());
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(100)->ArgName("repeating");

}  // namespace

BENCHMARK_MAIN();
