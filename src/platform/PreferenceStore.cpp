#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/ClassState.h"
#include "platform/Log.h"

namespace Engine {
namespace {

// These numbers are stored in the type column and must equal the positions in the Value variant,
// because Write saves value.index() and Load compares with these names. Reordering either one
// would misread existing files.
enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };

// Reset swaps in an empty in-memory store; the old one is destroyed and its connection closed with
// it, so references obtained from Preferences() before that are no longer valid.
struct Installed final : ClassState {
    std::unique_ptr<PreferenceStore> store;
    void Reset() override { store = PreferenceStore::OpenInMemory(); }
};

Installed& InstalledStore() {
    static Installed installed;
    return installed;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Keeps a broken store for inspection instead of deleting what the player had: moved aside,
// else copied aside and then replaced. False when neither works; the file is then left alone.
bool MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec)))
        return true;
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::string target = base;
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    const char* how = "moved";
    if (ec) {
        std::error_code copyError;
        if (!fs::copy_file(file, target, copyError)) {
            Log::Error("Preference store: could not move the broken file " + file.string() +
                       " aside (" + ec.message() + ") nor copy it (" + copyError.message() +
                       "); it is kept as it is");
            return false;
        }
        how = "copied";
        if (!fs::remove(file, copyError)) {
            // A file that cannot be removed (one bind-mounted into the folder) is emptied in
            // place, now that its copy is kept; else every start would copy it again.
            std::error_code emptyError;
            fs::resize_file(file, 0, emptyError);
            if (emptyError) {
                Log::Error("Preference store: the broken file " + file.string() +
                           " was copied to " + target + " but can be neither removed (" +
                           copyError.message() + ") nor emptied (" + emptyError.message() +
                           "); it is kept as it is");
                return false;
            }
            how = "copied (and emptied in place)";
        }
    }
    Log::Error("Preference store: the file " + file.string() + " was corrupt; it was " + how +
               " to " + target + " and a fresh store was started");
    // The journal belongs to the broken file; the shared-memory index is rebuilt on open.
    fs::path wal = file.string() + "-wal";
    if (fs::exists(wal, ec))
        fs::rename(wal, target + "-wal", ec);
    fs::remove(file.string() + "-shm", ec);
    return true;
}

const char* TypeName(const std::variant<int, float, std::string>& v) {
    switch (v.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

}  // namespace

// Opens an in-memory store on first use if none was installed, so callers get a working store at
// any time. The reference holds until another store is installed or the state is reset.
PreferenceStore& Preferences() {
    Installed& installed = InstalledStore();
    if (!installed.store)
        installed.store = PreferenceStore::OpenInMemory();
    return *installed.store;
}

void PreferenceStore::Install(std::unique_ptr<PreferenceStore> store) {
    InstalledStore().store = store ? std::move(store) : OpenInMemory();
}

void PreferenceStore::InstallFile(const std::filesystem::path& folder) {
    Install(OpenFile(folder));
}

std::filesystem::path PreferenceStore::ResolveFolder(
    const std::optional<std::filesystem::path>& commandLine,
    const std::function<std::optional<std::filesystem::path>()>& systemFolder) {
    if (commandLine && !commandLine->empty())
        return *commandLine;
    // A variable that is set but empty counts as not set, as an empty command-line value does.
    if (const char* env = std::getenv("QUADRIX_DATA_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    if (systemFolder) {
        if (const auto folder = systemFolder(); folder && !folder->empty())
            return *folder;
    }
    Log::Warning("Preference store: no user data folder; using the current folder");
    return std::filesystem::current_path();
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    // If even this fails, Close leaves db_ null. Writes and deletes skip the database in that
    // case, and the store works from the map alone.
    if (!store->Open(":memory:")) {
        Log::Error("Preference store: the in-memory store could not be opened");
        store->Close();
    }
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& folder) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec && !std::filesystem::is_directory(folder)) {
        Log::Error("Preference store: the folder " + folder.string() + " cannot be created (" +
                   ec.message() + "); values are kept in memory for this run only");
        store->Open(":memory:");
        return store;
    }
    const std::filesystem::path file = folder / kFileName;
    if (store->Open(file.string())) {
        store->filePath_ = file;
        return store;
    }
    store->Close();
    if (store->lastError_ == SQLITE_BUSY || store->lastError_ == SQLITE_LOCKED) {
        Log::Error("Preference store: " + file.string() +
                   " is in use by another process; values are kept in memory for this run only");
        store->Open(":memory:");
        return store;
    }
    // A full or read-only disk, or any other failure to read or write, is no damage: moving
    // the file aside would make the next start, with room again, a new player.
    if (store->lastError_ != 0 && store->lastError_ != SQLITE_CORRUPT &&
        store->lastError_ != SQLITE_NOTADB) {
        Log::Error("Preference store: " + file.string() + " cannot be used now (" +
                   sqlite3_errstr(store->lastError_) +
                   "), which is no damage: it is kept; values are kept in memory for this run "
                   "only, and the file is used again at the next start");
        store->OpenInMemoryFrom(file);
        return store;
    }
    if (!MoveAside(file)) {
        Log::Error("Preference store: " + file.string() +
                   " is left untouched; values are kept in memory for this run only");
        store->Open(":memory:");
        return store;
    }
    if (store->Open(file.string())) {
        store->filePath_ = file;
        return store;
    }
    store->Close();
    Log::Error("Preference store: a fresh file at " + file.string() +
               " could not be started either; values are kept in memory for this run only");
    store->Open(":memory:");
    return store;
}

void PreferenceStore::OpenInMemoryFrom(const std::filesystem::path& file) {
    // What can be read of the file without writing a byte, for this run's values: with its
    // journal when that can be read, else the file as last checkpointed (this run writes
    // nothing to it, so the next start still finds everything).
    decltype(values_) read;
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        const std::string uri = "file:" + file.string() + mode;
        const bool opened =
            sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK;
        const bool loaded = opened && Load();
        if (loaded)
            read = std::move(values_);
        Close();
        if (loaded)
            break;
    }
    Open(":memory:");
    values_ = std::move(read);
}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Check(int rc, std::string_view what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    if (lastError_ == 0)
        lastError_ = rc & 0xFF;
    failed_ = true;
    Log::Error("Preference store: " + std::string(what) + ": " +
               (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    return false;
}

bool PreferenceStore::Open(const std::string& uri) {
    values_.clear();
    lastError_ = 0;
    int rc =
        sqlite3_open_v2(uri.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (!Check(rc, "open " + uri))
        return false;
    sqlite3_busy_timeout(db_, 250);
    // A web page's file lives in memory until copied to lasting storage: it learns of each
    // commit (and copies it after the commit completes).
    sqlite3_commit_hook(
        db_,
        [](void*) {
            OnPreferencesCommitted.Raise();
            return 0;
        },
        nullptr);
    // No checkpoint when the store closes: it would sync the journal and the file, and delete
    // the journal, which made up much of the time every run spent starting and quitting. The
    // journal is read back on the next open, and checkpoints still run as it grows.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The integrity check reads every page, so a damaged file is caught here, not mid-game.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (!Check(rc, "check " + uri))
        return false;
    rc = sqlite3_step(check);
    const bool healthy =
        rc == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (rc != SQLITE_ROW)
        Check(rc, "check " + uri);
    sqlite3_finalize(check);
    if (!healthy) {
        Log::Error("Preference store: integrity check of " + uri + " failed");
        return false;
    }
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences("
        " key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (!Check(sqlite3_exec(db_, setup, nullptr, nullptr, nullptr), "set up " + uri)) {
        return false;
    }
    const auto prepare = [this, &uri](const char* sql, sqlite3_stmt** out) {
        return Check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr),
                     "prepare for " + uri);
    };
    if (!prepare("INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM preferences WHERE key = ?1", &remove_) ||
        !prepare("DELETE FROM preferences", &removeAll_)) {
        return false;
    }
    return Load();
}

bool PreferenceStore::Load() {
    sqlite3_stmt* all = nullptr;
    if (!Check(
            sqlite3_prepare_v2(db_, "SELECT key, type, value FROM preferences", -1, &all, nullptr),
            "read")) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
        const int type = sqlite3_column_int(all, 1);
        // Taken before text() runs, because reading a column as text may convert it, after which
        // its reported type can no longer be relied on.
        const int stored = sqlite3_column_type(all, 2);
        // Fetches the text first and its byte length second, since the length refers to the
        // converted text. Using the length keeps zero bytes inside a string.
        const auto text = [all] {
            const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            return std::string(chars != nullptr ? chars : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
        };
        const bool number = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
        // An int needs a stored integer, so 2.5 under an int key becomes the string "2.5". A float
        // also accepts an integer, so a stored 3 reads as 3.0.
        if ((type == kInt && stored != SQLITE_INTEGER) ||
            (type == kFloat && !number && stored != SQLITE_NULL)) {
            // Text under a number's key (say "12abc") is kept as the text it is, so reading it
            // gives the type-mismatch warning rather than a number made from part of it.
            Log::Warning("Preference store: \"" + key + "\" is marked " +
                         (type == kInt ? "int" : "float") + " but holds no such number");
            values_[std::move(key)] = text();
        } else if (type == kInt) {
            const sqlite3_int64 v = sqlite3_column_int64(all, 2);
            // A stored 3000000000 does not fit an int and is left out of the map, so the key reads
            // as absent. Its row stays in the table until a set or delete replaces or removes it.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                Log::Warning("Preference store: \"" + key +
                             "\" holds an out-of-range int; ignored");
                continue;
            }
            values_[std::move(key)] = static_cast<int>(v);
        } else if (type == kFloat) {
            // SQLite keeps NaN as NULL.
            const double v = stored == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                   : sqlite3_column_double(all, 2);
            // Infinity is let through, as a float can hold it; only finite values too large for a
            // float, such as 1e39, are skipped.
            if (std::isfinite(v) && std::abs(v) > std::numeric_limits<float>::max()) {
                Log::Warning("Preference store: \"" + key +
                             "\" holds an out-of-range float; ignored");
                continue;
            }
            values_[std::move(key)] = static_cast<float>(v);
        } else if (type == kString) {
            values_[std::move(key)] = text();
        } else {
            Log::Warning("Preference store: \"" + key + "\" has an unknown type; ignored");
        }
    }
    // The loop ends on "done" when all rows were read. Any other code means that the read broke
    // off, and Open then fails rather than run with part of the values.
    const bool ok = Check(rc, "read");
    sqlite3_finalize(all);
    return ok;
}

void PreferenceStore::Close() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // them. Finalizing a null statement does nothing, so this also works after an Open that
    // stopped halfway, or when called twice.
    for (sqlite3_stmt** s : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_ != nullptr)
        sqlite3_close(db_);
    db_ = nullptr;
}

void PreferenceStore::Write(std::string_view key, Value value) {
    const auto held = values_.find(key);
    // Setting what the key holds already writes nothing; after a failed write the file may
    // lack what memory holds, so from then on every set is written.
    if (held != values_.end() && held->second == value && !failed_)
        return;
    if (db_ != nullptr) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        Check(rc, "could not write \"" + std::string(key) + "\" (kept for this run)");
    }
    if (held != values_.end()) {
        held->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

// Returns a pointer into the map, valid only until the entry is changed or removed; the getters
// copy the value at once. A missing key gives null without a warning, a key of another type gives
// null with one.
template <class T>
const T* PreferenceStore::Find(std::string_view key, const char* typeName) {
    auto it = values_.find(key);
    if (it == values_.end())
        return nullptr;
    if (const T* v = std::get_if<T>(&it->second))
        return v;
    Log::Warning("Preference store: \"" + std::string(key) + "\" holds a " + TypeName(it->second) +
                 ", not a " + typeName + "; the default is used");
    return nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int def) {
    const int* v = Find<int>(key, "int");
    return v != nullptr ? *v : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) {
    const float* v = Find<float>(key, "float");
    return v != nullptr ? *v : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) {
    const std::string* v = Find<std::string>(key, "string");
    return v != nullptr ? *v : std::string(def);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

// Deleting a key that does not exist is no error: the statement simply affects no row. The entry
// leaves the map even if the database refuses, so the key is gone for this run.
void PreferenceStore::DeleteKey(std::string_view key) {
    if (db_ != nullptr) {
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(remove_);
        sqlite3_reset(remove_);
        sqlite3_clear_bindings(remove_);
        Check(rc, "could not delete \"" + std::string(key) + "\"");
    }
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
}

void PreferenceStore::DeleteAll() {
    if (db_ != nullptr) {
        const int rc = sqlite3_step(removeAll_);
        sqlite3_reset(removeAll_);
        Check(rc, "could not delete all values");
    }
    values_.clear();
}

void PreferenceStore::WriteTogether(const std::function<void()>& writes) {
    // SQLite does not allow a BEGIN inside a transaction, so a nested call finds the depth above 0
    // and only runs its writes, which the outer call commits.
    const bool outermost = togetherDepth_ == 0 && db_ != nullptr;
    // Without a transaction the writes still happen, each on its own.
    const bool began =
        outermost && Check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                           "could not begin a transaction");
    ++togetherDepth_;
    // Done in a destructor so that the depth is restored and the transaction closed even if the
    // callback throws.
    struct Finish {
        PreferenceStore& store;
        bool commit;
        ~Finish() {
            --store.togetherDepth_;
            // A commit that fails leaves the writes readable for this run, as a failed set.
            if (commit && !store.Check(sqlite3_exec(store.db_, "COMMIT", nullptr, nullptr, nullptr),
                                       "could not commit (kept for this run)")) {
                // Ends the transaction that a failed commit may leave open; otherwise later sets
                // would join it and the next BEGIN would fail.
                sqlite3_exec(store.db_, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
    } finish{*this, began};
    writes();
}

}  // namespace Engine
