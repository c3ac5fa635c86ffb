// Tween costs: starting one tween, one frame with 1,000 running tweens, and the heap
// allocations a steady-state frame of running tweens makes (the aim is none).
#include <benchmark/benchmark.h>

#include "support/CountingAllocator.h"

#include <vector>

#include "platform/Harness.h"
#include "platform/Image.h"
#include "tween/TSTweenExtentions.h"

namespace {

using Tessera::LoopType;
using Tessera::TSTweenExtentions;

// Half the objects run an endless scale ping-pong, half an endless colour loop, each with a
// loop callback, so pass ends (swaps and callbacks) happen during the measured frames.
void StartRunningTweens(Engine::Scene& scene, int count, int& loops) {
    Engine::SceneObject* root = scene.CreateObject("Root");
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject* obj = scene.CreateObject("Cell", root);
        const float duration = 0.1f + 0.001f * static_cast<float>(i % 100);
        if (i % 2 == 0) {
            TSTweenExtentions::LocalScale(obj->GetTransform(), {2, 2, 1}, duration)
                ->SetLoop(-1, LoopType::PingPong)
                ->OnLoopComplete([&loops](int) { ++loops; });
        } else {
            auto* image = obj->AddComponent<Engine::Image>();
            TSTweenExtentions::SetColor(*image, {1, 0, 0, 0.5f}, duration)
                ->SetLoop(-1, LoopType::Loop)
                ->OnLoopComplete([&loops](int) { ++loops; });
        }
    }
}

void BM_StartTween(benchmark::State& state) {
    Engine::Harness h;
    Engine::SceneObject* root = h.GetScene().CreateObject("Root");
    std::vector<Engine::SceneObject*> objects;
    for (int i = 0; i < 1000; ++i)
        objects.push_back(h.GetScene().CreateObject("Cell", root));
    std::size_t next = 0;
    long allocs = 0;
    long started = 0;
    for (auto _ : state) {
        Engine::SceneObject* obj = objects[next];
        const long before = bench::allocations.load();
        benchmark::DoNotOptimize(TSTweenExtentions::LocalPositionX(obj->GetTransform(), 5, 0.2f));
        allocs += bench::allocations.load() - before;
        ++started;
        if (++next == objects.size()) {
            // Let the batch finish and remove itself outside the measurement.
            state.PauseTiming();
            h.Advance(0.5);
            next = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocs/start"] = static_cast<double>(allocs) / static_cast<double>(started);
}
BENCHMARK(BM_StartTween);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    Engine::Harness h;
    int loops = 0;
    StartRunningTweens(h.GetScene(), static_cast<int>(state.range(0)), loops);
    h.Step(30);  // past the start sequence and the first pass ends
    const long before = bench::allocations.load();
    for (auto _ : state)
        h.GetScene().Step(Engine::Harness::kFrameSeconds);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(loops);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
