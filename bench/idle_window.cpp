// A still window, beside a bare SDL window waiting for events as the yardstick: each program
// runs in a window for a while to settle, then for kSeconds more, and its threads' scheduler
// statistics (/proc/PID/task/*/schedstat: time on a CPU, and the times it was put on one) give
// the wake-ups a second and the CPU share over that span. The game shows a returning player's
// home screen, and a Classic game started by a script that then stands still:
//   build/release/bench_idle_window
// It needs a display: DISPLAY, or Xvfb, which it starts on a free display when DISPLAY is unset.
// QUADRIX_GAME=path/to/quadrix measures another build against the same yardstick.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

constexpr double kSettleSeconds = 4.0;
constexpr double kSeconds = 10.0;

pid_t Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (kill(pid, 0) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

struct ThreadStat {
    unsigned long long cpuNs = 0;
    unsigned long long slices = 0;
};

// Per thread of the process: nanoseconds on a CPU and the number of times it ran.
std::map<std::string, ThreadStat> Threads(pid_t pid) {
    std::map<std::string, ThreadStat> out;
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        ThreadStat s;
        unsigned long long waited = 0;
        if (in >> s.cpuNs >> waited >> s.slices)
            out[task.path().filename().string()] = s;
    }
    return out;
}

struct Idle {
    double wakesPerSecond = 0;
    double cpuPercent = 0;
};

// The wake-ups and CPU of the threads that lived through the whole span.
Idle Measure(benchmark::State& state, const std::vector<std::string>& argv) {
    const pid_t pid = Spawn(argv);
    if (pid < 0) {
        state.SkipWithError(("cannot start " + argv[0]).c_str());
        return {};
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const auto before = Threads(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    const auto after = Threads(pid);
    const double span =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != 0) {
        state.SkipWithError((argv[0] + " ended early").c_str());
        return {};
    }
    Stop(pid);
    Idle idle;
    for (const auto& [tid, s] : after) {
        const auto b = before.find(tid);
        if (b == before.end())
            continue;
        idle.wakesPerSecond += static_cast<double>(s.slices - b->second.slices) / span;
        idle.cpuPercent += static_cast<double>(s.cpuNs - b->second.cpuNs) / (span * 1e7);
    }
    return idle;
}

// Xvfb on a free display for a run without one; stopped with the benchmark.
struct Display {
    pid_t xvfb = -1;
    Display() {
        if (std::getenv("DISPLAY") != nullptr)
            return;
        for (int n = 90; n < 120; ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            const std::string name = ":" + std::to_string(n);
            xvfb = Spawn({"Xvfb", name, "-screen", "0", "1024x1024x24", "-nolisten", "tcp"});
            if (xvfb < 0)
                return;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            setenv("DISPLAY", name.c_str(), 1);
            return;
        }
    }
    ~Display() {
        if (xvfb > 0)
            Stop(xvfb);
    }
};

void IdleWindow(benchmark::State& state) {
    Display display;
    const std::string bin = QUADRIX_BINARY_DIR;
    const char* other = std::getenv("QUADRIX_GAME");
    const std::string game = other != nullptr ? other : bin + "/quadrix";
    TempFolder home;
    SeedReturningPlayer(home.Path());
    TempFolder playing;
    SeedReturningPlayer(playing.Path());
    const std::filesystem::path script = playing.Path() / "classic.json";
    std::ofstream(script) << R"([{"wait": 0.5},
        {"tap": {"object": "Canvas/SafeArea/HomeScreen/ClassicMode"}}, {"wait": 0.5}])";
    for (auto _ : state) {
        const Idle bare = Measure(state, {bin + "/bench_minimal_sdl_frame", "--window"});
        const Idle still = Measure(state, {game, "--data-dir", home.Path().string()});
        const Idle inGame = Measure(
            state, {game, "--data-dir", playing.Path().string(), "--script", script.string()});
        state.counters["bare_wakes_per_s"] = bare.wakesPerSecond;
        state.counters["bare_cpu_pct"] = bare.cpuPercent;
        state.counters["home_wakes_per_s"] = still.wakesPerSecond;
        state.counters["home_cpu_pct"] = still.cpuPercent;
        state.counters["game_wakes_per_s"] = inGame.wakesPerSecond;
        state.counters["game_cpu_pct"] = inGame.cpuPercent;
    }
}
BENCHMARK(IdleWindow)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
