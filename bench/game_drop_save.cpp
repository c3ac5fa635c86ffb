// One drop that clears a row and a column at once (a double line clear), from the release to
// the placement event; and one save of the stored game.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/GameDriver.h"
#include "app/GameScreen.h"
#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"

namespace {

using namespace Tessera;

// Builds a running Classic game on a harness and times two operations on it, a drop that completes
// two lines and a save of the progress. Both benchmarks go through PrepareDoubleClear, which needs
// the started game that the constructor leaves behind. The drop uses up the prepared position, so
// it is rebuilt untimed in each iteration, while the save leaves the board alone and needs it only
// once.
struct Game {
    // Held by pointer, so the harness comes into being only after the constructor has set the
    // assets root and loaded the settings.
    std::unique_ptr<Engine::Harness> h;
    std::shared_ptr<GamePlaySettings> settings;
    GamePlayUI* ui = nullptr;
    GamePlay* gamePlay = nullptr;

    Game() {
        Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                "assets");
        settings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
        h = std::make_unique<Engine::Harness>();
        Engine::Random::Seed(5);
        GameScreen::Build(h->GetScene());
        ui = GamePlayUI::Instance();
        ui->SetGamePlaySettings(settings);
        ui->StartGamePlay(GameMode::Classic);
        h->Advance(1.0);
        gamePlay = GamePlay::Instance();
    }

    // Row 7 and column 7 full but for their shared corner; a dot goes there.
    void PrepareDoubleClear() {
        // With i from 0 to 6 this fills (7,0) to (7,6) and (0,7) to (6,7), 14 cells, and leaves
        // (7,7) as the one gap in both lines.
        for (int i = 0; i < 7; ++i) {
            gamePlay->allRows[7][i]->PlaceBlock("B2");
            gamePlay->allRows[i][7]->PlaceBlock("B2");
        }
        BlockShapesController& tray = *gamePlay->blockShapeController;
        ShapeContainer& container = *tray.allShapeContainers[0];
        container.Reset();
        tray.FillShapeInContainer(container, &settings->standardBlockShapesInfo[0], false, 0);
        h->Advance(1.0);
    }
};

void BM_DropWithDoubleClear(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        state.PauseTiming();
        // The cached gamePlay pointer is used again after this reset, so the GamePlay object has
        // to outlive ResetGame.
        game.ui->ResetGame();
        game.h->Step();
        game.ui->StartGamePlay(GameMode::Classic);
        game.h->Advance(1.0);
        game.PrepareDoubleClear();
        state.ResumeTiming();
        if (!GameDriver::Drop(0, 7, 7))
            state.SkipWithError("no piece to drop");
        state.PauseTiming();
        // Exactly 2 is expected in every iteration, which also relies on the count starting again
        // with each new game.
        if (game.ui->totalLinesCompleted != 2)
            state.SkipWithError("the drop did not clear two lines");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropWithDoubleClear)->Unit(benchmark::kMicrosecond);

// Argument 0: the in-memory store; 1: the SQLite file the game really writes. Each save holds
// a changed record (the line count flips), as after a drop.
void BM_SaveProgress(benchmark::State& state) {
    Game game;
    const auto folder = std::filesystem::temp_directory_path() / "quadrix-bench-save";
    if (state.range(0) == 1) {
        std::filesystem::remove_all(folder);
        Engine::PreferenceStore::InstallFile(folder);
    }
    game.PrepareDoubleClear();
    GameProgressTracker* tracker = GameProgressTracker::Instance();
    tracker->currentProgressData = ProgressData{};
    for (auto _ : state) {
        game.ui->totalLinesCompleted ^= 1;
        tracker->SaveProgress();
    }
    if (!tracker->HasGameProgress(GameMode::Classic))
        state.SkipWithError("nothing was stored");
    Engine::PreferenceStore::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgress)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMicrosecond);

// A save of the record the store holds already.
void BM_SaveProgressUnchanged(benchmark::State& state) {
    Game game;
    const auto folder = std::filesystem::temp_directory_path() / "quadrix-bench-save";
    std::filesystem::remove_all(folder);
    Engine::PreferenceStore::InstallFile(folder);
    game.PrepareDoubleClear();
    GameProgressTracker* tracker = GameProgressTracker::Instance();
    tracker->currentProgressData = ProgressData{};
    for (auto _ : state)
        tracker->SaveProgress();
    Engine::PreferenceStore::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgressUnchanged)->Unit(benchmark::kMicrosecond);

// The yardstick beside the game's save, taking turns in one run: a bare SQLite upsert (WAL,
// synchronous=NORMAL, one prepared statement) of the same text into a file of its own.
// save_x is the save's time over the upsert's.
void BM_SaveBesideRawUpsert(benchmark::State& state) {
    Game game;
    const auto folder = std::filesystem::temp_directory_path() / "quadrix-bench-save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "raw");
    Engine::PreferenceStore::InstallFile(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder / "raw" / "raw.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    game.PrepareDoubleClear();
    GameProgressTracker* tracker = GameProgressTracker::Instance();
    tracker->currentProgressData = ProgressData{};
    const std::string key = GameProgressTracker::KeyOf(GameMode::Classic);
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{};
    Clock::duration raw{};
    for (auto _ : state) {
        game.ui->totalLinesCompleted ^= 1;
        const auto a = Clock::now();
        tracker->SaveProgress();
        const auto b = Clock::now();
        const std::string text = Engine::Preferences().GetString(key);
        const auto c = Clock::now();
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE)
            state.SkipWithError("the raw upsert failed");
        sqlite3_reset(upsert);
        raw += Clock::now() - c;
        saving += b - a;
    }
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["save_us"] = us(saving);
    state.counters["raw_upsert_us"] = us(raw);
    state.counters["save_x"] = us(saving) / us(raw);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    Engine::PreferenceStore::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveBesideRawUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
