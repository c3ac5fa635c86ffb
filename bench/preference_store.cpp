// The preference store against a bare SQLite table doing the same work (WAL, synchronous=NORMAL,
// one prepared upsert or select per call), so the store's own overhead shows as the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// Times integer writes and reads through the preference store and through a bare SQLite table,
// with the same keys and the same loop, plus writes of a long string through the store alone. Each
// benchmark works in a new temporary folder and cycles through the keys. The database lives in an
// inner block, so it is destroyed before its folder is removed.
constexpr int kKeys = 100;

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i)
        keys.push_back("currentSessionOfDay_2025_" + std::to_string(i));
    return keys;
}

std::filesystem::path MakeFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string. The new folder means no run finds rows left by an earlier one.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quadrix-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Owns the connection and both statements, which are prepared once and reused by each call, so an
// object must not be copied.
struct PlainSqlite {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;

    explicit PlainSqlite(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        // Runs before the statements are prepared, because preparing them fails while the table
        // does not exist. The value column has no declared type, so integers are stored as
        // integers.
        sqlite3_exec(
            db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert, nullptr);
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &select, nullptr);
    }
    ~PlainSqlite() {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        sqlite3_finalize(upsert);
        sqlite3_finalize(select);
        sqlite3_close(db);
    }
    void Set(const std::string& key, int value) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so key must stay
        // alive until the step below is done.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        // No transaction is open around the call, so each step commits on its own.
        if (sqlite3_step(upsert) != SQLITE_DONE)
            std::abort();
        // Without the reset, the next call could not bind new values to the statement.
        sqlite3_reset(upsert);
    }
    int Get(const std::string& key) {
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // A missing key reads as 0. The column is read before the reset, which ends access to the
        // row.
        const int v = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
        sqlite3_reset(select);
        return v;
    }
};

void BM_StoreSetInt(benchmark::State& state) {
    const auto keys = MakeKeys();
    const auto folder = MakeFolder();
    {
        auto store = Engine::PreferenceStore::OpenFile(folder);
        int i = 0;
        for (auto _ : state) {
            // The first 100 calls insert and later ones update: i = 100 writes 100 over the 0
            // under key 0, so a write never repeats the value already stored.
            store->SetInt(keys[i % kKeys], i);
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_PlainSqliteUpsert(benchmark::State& state) {
    const auto keys = MakeKeys();
    const auto folder = MakeFolder();
    {
        PlainSqlite db(folder / "plain.db");
        int i = 0;
        for (auto _ : state) {
            db.Set(keys[i % kKeys], i);
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_StoreGetInt(benchmark::State& state) {
    const auto keys = MakeKeys();
    const auto folder = MakeFolder();
    {
        auto store = Engine::PreferenceStore::OpenFile(folder);
        // Every key is written before timing starts, so each timed read finds a row.
        for (int k = 0; k < kKeys; ++k)
            store->SetInt(keys[k], k);
        int i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(store->GetInt(keys[i % kKeys]));
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_PlainSqliteSelect(benchmark::State& state) {
    const auto keys = MakeKeys();
    const auto folder = MakeFolder();
    {
        PlainSqlite db(folder / "plain.db");
        for (int k = 0; k < kKeys; ++k)
            db.Set(keys[k], k);
        int i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(db.Get(keys[i % kKeys]));
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_StoreSetString(benchmark::State& state) {
    const auto keys = MakeKeys();
    const auto folder = MakeFolder();
    // About the size of a stored game record.
    const std::string record(2048, 'x');
    {
        auto store = Engine::PreferenceStore::OpenFile(folder);
        int i = 0;
        for (auto _ : state) {
            // From the 101st call on, this writes a record equal to the one already stored, unlike
            // the integer benchmark.
            store->SetString(keys[i % kKeys], record);
            ++i;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_StoreSetInt);
BENCHMARK(BM_PlainSqliteUpsert);
BENCHMARK(BM_StoreGetInt);
BENCHMARK(BM_PlainSqliteSelect);
BENCHMARK(BM_StoreSetString);

BENCHMARK_MAIN();
