// quadrix-sim: the designers' balance simulator. Plays many complete games of the real game
// (its scene, components and settings assets; nothing drawn, no sound) with a bot that uses the
// finger's drop path, and reports scores, drops, lines, ends, rescues, gems, bombs and time.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>

#include "board/GamePlaySettings.h"
#include "platform/AssetError.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "sim/SimOptions.h"
#include "sim/SimPlot.h"
#include "sim/SimReport.h"
#include "sim/SimRunner.h"

namespace {

using namespace Tessera::Sim;

// Scripts can tell a bad command line (2) from a run or an output that failed (1).
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A bar on the terminal once the run has taken a second, redrawn at most ten times a second.
class ProgressBar {
public:
    // The bar is drawn only when standard error is a terminal, so redirected output does not fill
    // up with redraws.
    ProgressBar(int total, bool enabled)
        : total_(total),
          enabled_(enabled && ::isatty(STDERR_FILENO)),
          start_(std::chrono::steady_clock::now()) {}

    // The last call, with done equal to total, skips the ten-a-second limit so that the bar ends
    // full. It does not skip the first-second rule, so a short run draws nothing.
    void Update(int done) {
        if (!enabled_)
            return;
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        if (elapsed < 1.0 || (done < total_ && now - last_ < std::chrono::milliseconds(100)))
            return;
        last_ = now;
        constexpr int kWidth = 40;
        // 13 of 50 games fill 13 * 40 / 50 = 10 of the 40 places. A total of 0 shows a full bar
        // and avoids the division. done must not exceed total, as the remainder is used as a
        // string length.
        const int filled = total_ > 0 ? done * kWidth / total_ : kWidth;
        std::fprintf(stderr, "\r[%s%s] %d/%d games, %.1f s", std::string(filled, '#').c_str(),
                     std::string(kWidth - filled, '.').c_str(), done, total_, elapsed);
        drawn_ = true;
    }
    // The bar is redrawn on one line with a carriage return, so a line break is owed only if
    // something was drawn.
    void Close() {
        if (drawn_)
            std::fprintf(stderr, "\n");
    }

private:
    int total_;
    bool enabled_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_{};
};

// Asks the system for the running program's path and falls back to argv[0], then to a fixed name.
// The error_code form reports a failed lookup without throwing.
std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return !ec ? self.string() : (argv0 != nullptr ? argv0 : "quadrix-sim");
}

// Every game is a fresh world, so a line that each game logs would fill the terminal: the
// advert layer's error for an interstitial asked for while the first load is under way (the
// bot taps the mode's button at half a second; a load takes 0.5 to 2 s). Each distinct line
// still shows, once a process.
void ShowEachLineOnce() {
    struct Seen {
        std::mutex lock;
        std::set<std::string, std::less<>> lines;
    };
    auto seen = std::make_shared<Seen>();
    Engine::Log::SetSink([seen](Engine::LogLevel level, std::string_view message) {
        {
            std::lock_guard hold(seen->lock);
            if (!seen->lines.emplace(message).second)
                return;
        }
        std::fprintf(stderr, "[%s] %.*s\n", Engine::Log::LevelName(level),
                     static_cast<int>(message.size()), message.data());
    });
}

// A failed open, write or flush all end in the same false. The flush comes before the check
// because a full disk may show up only when buffered text is written out.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto parsed = SimOptions::Parse(args, error);
    if (!parsed) {
        std::cerr << "quadrix-sim: " << error << "\n";
        return kExitUsage;
    }
    const SimOptions& options = *parsed;
    if (options.help) {
        std::cout << SimOptions::HelpText();
        return kExitOk;
    }
    if (options.markdownHeader) {
        std::cout << MarkdownHeader() << "\n";
        return kExitOk;
    }
    Engine::Assets::SetRoot(Engine::Assets::ResolveRoot(
        options.assetsDir, ExecutablePath(argc > 0 ? argv[0] : nullptr)));
    // Every game builds the same world from the same files: each is read and parsed once.
    Engine::Assets::KeepReads(true);
    // Nothing is drawn, so the effects make no particles (the games stay the same).
    Engine::ParticleEffect::SetSpawning(false);
    ShowEachLineOnce();
    try {
        (void)Engine::Assets::LoadRecord<Tessera::GamePlaySettings>("GamePlaySettings");
    } catch (const Engine::AssetError& e) {
        std::cerr << "quadrix-sim: " << e.what() << "\n";
        return kExitFailure;
    }

    const std::string title =
        std::string(Tessera::GameModeName(options.setup.mode)) + ", " + BotName(options.setup.bot) +
        " bot, " + std::to_string(options.games) + " games, seed " + std::to_string(options.seed);
    ProgressBar bar(options.games, !options.quiet);
    const auto start = std::chrono::steady_clock::now();
    RunResult run = RunGames(options, [&](int done) { bar.Update(done); });
    bar.Close();
    if (!run.error.empty()) {
        std::cerr << "quadrix-sim: " << run.error << "\n";
        return kExitFailure;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const nlohmann::ordered_json figures = Summarise(run.games);
    const std::string row =
        MarkdownRow(figures, Tessera::GameModeName(options.setup.mode), BotName(options.setup.bot));
    if (options.markdown) {
        std::cout << row << "\n";
    } else {
        std::cout << TextReport(figures, title);
        std::fprintf(stdout, "  (%.1f s, %.0f games a minute with %d job%s)\n", seconds,
                     seconds > 0 ? 60.0 * options.games / seconds : 0.0, options.jobs,
                     options.jobs == 1 ? "" : "s");
    }

    int status = kExitOk;
    if (options.json) {
        nlohmann::ordered_json doc;
        doc["run"] = {
            {"mode", Tessera::GameModeName(options.setup.mode)},
            {"bot", BotName(options.setup.bot)},
            {"games", options.games},
            {"seed", options.seed},
            {"rescues", options.setup.rescues},
            {"tools", options.setup.tools},
            {"startGems",
             options.setup.startGems ? nlohmann::ordered_json(*options.setup.startGems) : nullptr},
            {"maxDrops", options.setup.maxDrops},
            {"thinkSeconds", options.setup.thinkSeconds},
            {"assets", Engine::Assets::Root().string()}};
        doc["figures"] = figures;
        doc["markdownRow"] = row;
        const std::size_t median = MedianGame(run.games);
        doc["medianGame"] = {{"game", median},
                             {"seed", run.games[median].seed},
                             {"scoreByDrop", run.games[median].scoreByDrop}};
        auto rows = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < run.games.size(); ++i) {
            nlohmann::ordered_json row = run.games[i].ToJson(false);
            row["game"] = i;
            rows.push_back(std::move(row));
        }
        doc["games"] = std::move(rows);
        if (!WriteText(*options.json, doc.dump(1) + "\n")) {
            std::cerr << "quadrix-sim: cannot write " << options.json->string() << "\n";
            status = kExitFailure;
        }
    }
    if (options.script) {
        nlohmann::ordered_json script = run.games.front().script;
        script.push_back({{"quit", true}});
        if (!WriteText(*options.script, script.dump(1) + "\n")) {
            std::cerr << "quadrix-sim: cannot write " << options.script->string() << "\n";
            status = kExitFailure;
        }
    }
    if (options.plot && !WritePlot(*options.plot, run.games, title, error)) {
        std::cerr << "quadrix-sim: plot: " << error << "\n";
        status = kExitFailure;
    }
    return status;
}
