// The support framework beside plain yardsticks in the same run: cancelling a timer by its
// callback against a scan of a pending list, a tick with due timers against a bare binary
// heap doing the same pops and pushes, one log line (also one taken from the platform's log)
// against a raw append and flush, and a frame of the log overlay against an idle one.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <queue>
#include <string>
#include <vector>

#include "app/LogOverlayLayout.h"
#include "platform/Canvas.h"
#include "platform/ClassState.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "support/LoggerHelper.h"
#include "support/TimerManager2.h"

namespace {

using Support::TimerHandler;
using Support::TimerManager2;

std::vector<TimerHandler<>> Handlers(int n) {
    static int sink = 0;
    std::vector<TimerHandler<>> out;
    for (int i = 0; i < n; ++i)
        out.push_back({&sink, "t" + std::to_string(i), [] { ++sink; }});
    return out;
}

void BM_TimerCancelByCallback(benchmark::State& state) {
    Engine::ClassState::ResetAll();
    const int n = static_cast<int>(state.range(0));
    const std::vector<TimerHandler<>> handlers = Handlers(n);
    for (const auto& h : handlers)
        TimerManager2::AddTimer(1000000, 0, h);
    int i = 0;
    for (auto _ : state) {
        const TimerHandler<>& h = handlers[static_cast<std::size_t>(i++ % n)];
        TimerManager2::DelTimer(h);
        TimerManager2::AddTimer(1000000, 0, h);
    }
}
BENCHMARK(BM_TimerCancelByCallback)->Arg(1000)->Arg(10000);

// Yardstick: the same cancel as a scan of a list of pending names.
void BM_ReferenceScanCancel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> pending;
    for (int i = 0; i < n; ++i)
        pending.push_back("t" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        const std::string name = pending[static_cast<std::size_t>(i++ % n)];
        auto it = std::find(pending.begin(), pending.end(), name);
        pending.erase(it);
        pending.push_back(name);
    }
}
BENCHMARK(BM_ReferenceScanCancel)->Arg(1000)->Arg(10000);

// A tick where 100 repeating timers are due among 10,000 pending ones.
void BM_TimerTickWithDueTimers(benchmark::State& state) {
    Engine::ClassState::ResetAll();
    std::uint64_t now = 0;
    TimerManager2::SetClock([&now] { return now; });
    TimerManager2::Tick();
    for (const auto& h : Handlers(10000))
        TimerManager2::AddTimer(100000000, 0, h);
    std::vector<TimerHandler<>> due = Handlers(100);
    for (auto& h : due) {
        h.key.method = "due" + h.key.method;
        TimerManager2::AddTimer(0, 1, h);
    }
    for (auto _ : state) {
        now += 1;
        TimerManager2::Tick();
    }
    Engine::ClassState::ResetAll();
}
BENCHMARK(BM_TimerTickWithDueTimers);

// Yardstick: a bare binary heap of 10,100 due times with the same 100 pops and pushes.
void BM_ReferenceHeapPopPush(benchmark::State& state) {
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> heap;
    for (int i = 0; i < 10000; ++i)
        heap.push(100000000);
    for (int i = 0; i < 100; ++i)
        heap.push(1);
    std::uint64_t now = 1;
    for (auto _ : state) {
        ++now;
        for (int i = 0; i < 100; ++i) {
            const std::uint64_t t = heap.top();
            heap.pop();
            heap.push(t + 1);
        }
        benchmark::DoNotOptimize(heap.top());
    }
}
BENCHMARK(BM_ReferenceHeapPopPush);

std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("quadrix-bench-" + std::to_string(getpid()));
}

void BM_LogLine(benchmark::State& state) {
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Support::LoggerHelper::SetDataFolder(BenchFolder());
    for (auto _ : state)
        Support::LoggerHelper::Info("a line of about the usual length for the log file");
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink({});
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_LogLine);

// Yardstick: the same text appended to a file and flushed.
void BM_ReferenceRawAppend(benchmark::State& state) {
    std::filesystem::create_directories(BenchFolder());
    FILE* f = std::fopen((BenchFolder() / "raw.txt").c_str(), "a");
    for (auto _ : state) {
        std::fputs(
            "2026-01-01 00:00:00,000 [INFO]: a line of about the usual length for the log file\n",
            f);
        std::fflush(f);
    }
    std::fclose(f);
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_ReferenceRawAppend);

// A warning of the platform's own log, taken into the log file through the tap (the same
// raw append is its yardstick).
void BM_PlatformLineThroughTap(benchmark::State& state) {
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Support::LoggerHelper::SetDataFolder(BenchFolder());
    Support::LoggerHelper::ListenToPlatformLog(true);
    for (auto _ : state)
        Engine::Log::Warning("a line of about the usual length for the log file");
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink({});
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_PlatformLineThroughTap);

// One frame of the log overlay over a full mirror (2,000 lines): with a new line each frame
// it copies the list and lays out its rows again; the idle frame is its yardstick.
void OverlayFrame(benchmark::State& state, bool newLine) {
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    {
        Engine::Harness h;
        Engine::SceneObject* canvas = h.GetScene().CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Tessera::LogOverlayLayout::Build(canvas);
        Support::LoggerHelper::SetShowLogLocal(true);
        for (std::size_t i = 0; i < Support::LoggerHelper::kMaxShownLines; ++i)
            Support::LoggerHelper::Info("a mirrored line of about the usual length " +
                                        std::to_string(i));
        h.Step(3);
        for (auto _ : state) {
            if (newLine)
                Support::LoggerHelper::Info("one more line of about the usual length");
            h.GetScene().Step(Engine::Harness::kFrameSeconds);
        }
    }
    Engine::ClassState::ResetAll();
    Engine::Log::SetSink({});
}
void BM_LogOverlayFrameWithNewLine(benchmark::State& state) {
    OverlayFrame(state, true);
}
BENCHMARK(BM_LogOverlayFrameWithNewLine);
void BM_LogOverlayIdleFrame(benchmark::State& state) {
    OverlayFrame(state, false);
}
BENCHMARK(BM_LogOverlayIdleFrame);

}  // namespace

BENCHMARK_MAIN();
