// Memory of the drawn game, and the text caches behind most of it:
//   - peak resident memory (max RSS, as GNU time reports it) of a scripted 60 s Classic game run as
//     `quadrix --headless --script ... --draw every`, beside the bare SDL program
//     (bench_minimal_sdl_frame) run the same way in the same run: both figures, their
//     difference and their ratio;
//   - the text cache during a score pop: texts found rendered, texts rendered anew and font
//     sizes opened per frame over the second the points pop and the score counts up, and what
//     the caches hold at its end.
// The heap behind the peak, by allocation site:
//   heaptrack build/release/quadrix --headless --seed 1 --data-dir D --script S
//       --frames 3600 --draw every
// with D and S as this program leaves them when QUADRIX_BENCH_KEEP=1 is set (it prints them).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/GameScene.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Pointer.h"
#include "platform/Random.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "session/GamePlayUI.h"
#include "session/ScoreManager.h"
#include "sim/SimGame.h"
#include "support/DrawnGame.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "ui/UIController.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr std::uint64_t kSeed = 1;
constexpr int kGameFrames = 60 * 60;

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Runs a program to its end with its output thrown away; its peak resident memory in MB, or
// a negative value when it did not start or did not exit cleanly. GNU time runs it: a child
// started from this process would count this process's own peak as its own (the kernel keeps
// the larger of the two across the exec), and time's is a few hundred kilobytes.
double PeakMegabytes(const fs::path& folder, std::vector<std::string> argv) {
    const fs::path report = folder / "maxrss.txt";
    argv.insert(argv.begin(), {"/usr/bin/time", "-f", "%M", "-o", report.string()});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    double kilobytes = -1.0;
    std::ifstream(report) >> kilobytes;
    return kilobytes / 1024.0;
}

// The moves of a greedy player who thinks half a second before each drop, as the simulator
// plays them, kept as a script; the game runs longer than a minute, so the frame limit ends it.
void WriteGameScript(const fs::path& file) {
    Tessera::Sim::GameSetup setup;
    setup.seed = kSeed;
    setup.thinkSeconds = 0.5;
    setup.recordScript = true;
    std::ofstream(file) << Tessera::Sim::PlayGame(setup).script.dump(1);
}

void BM_PeakMemoryOfAClassicMinute(benchmark::State& state) {
    TempFolder folder;
    const fs::path script = folder.Path() / "classic.json";
    const fs::path data = folder.Path() / "data";
    WriteGameScript(script);
    const fs::path bin = ProgramFolder();
    double bare = 0.0;
    double game = 0.0;
    for (auto _ : state) {
        // A fresh data folder each time: the run stores its game there.
        fs::remove_all(data);
        SeedReturningPlayer(data);
        bare = PeakMegabytes(folder.Path(), {(bin / "bench_minimal_sdl_frame").string()});
        game = PeakMegabytes(folder.Path(), {(bin / "quadrix").string(), "--headless", "--seed",
                                             std::to_string(kSeed), "--data-dir", data.string(),
                                             "--script", script.string(), "--frames",
                                             std::to_string(kGameFrames), "--draw", "every"});
    }
    if (bare <= 0.0 || game <= 0.0) {
        state.SkipWithError("a program did not run to its end");
        return;
    }
    state.counters["bare_MB"] = bare;
    state.counters["game_MB"] = game;
    state.counters["over_bare_MB"] = game - bare;
    state.counters["game/bare"] = game / bare;
    if (std::getenv("QUADRIX_BENCH_KEEP") != nullptr) {
        const fs::path keep = fs::temp_directory_path() / "quadrix-text-memory";
        fs::remove_all(keep);
        fs::create_directories(keep);
        fs::copy(script, keep / "classic.json");
        SeedReturningPlayer(keep / "data");
        std::cerr << "script " << (keep / "classic.json").string() << ", data folder "
                  << (keep / "data").string() << "\n";
    }
}
BENCHMARK(BM_PeakMemoryOfAClassicMinute)->Iterations(1)->Unit(benchmark::kSecond);

// One line of eight blocks cleared: the points rise and pop over the board while the score
// swells and counts up, for a second of frames, each drawn.
void BM_ScorePopTextCache(benchmark::State& state) {
    bench::DrawnGame game(bench::Drawing::Every, kSeed);
    Tessera::ScoreManager* score = Tessera::GamePlayUI::Instance()->scoreManager.Get();
    if (score == nullptr) {
        state.SkipWithError("no score keeper");
        return;
    }
    TextRenderer::Stats before;
    for (auto _ : state) {
        before = game.texts->GetStats();
        score->AddScore(1, 8, {0, 0, 0});
        for (int i = 0; i < 60; ++i)
            game.Frame();
    }
    const TextRenderer::Stats after = game.texts->GetStats();
    const double frames = 60.0;
    state.counters["renders"] = static_cast<double>(after.renders - before.renders);
    state.counters["hits/frame"] = static_cast<double>(after.hits - before.hits) / frames;
    state.counters["renders/frame"] = static_cast<double>(after.renders - before.renders) / frames;
    state.counters["fontOpens/frame"] =
        static_cast<double>(after.fontOpens - before.fontOpens) / frames;
    state.counters["textures"] = static_cast<double>(after.textures);
    state.counters["texture_KB"] = static_cast<double>(after.textureBytes) / 1024.0;
    state.counters["fonts"] = static_cast<double>(after.fonts);
}
BENCHMARK(BM_ScorePopTextCache)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
