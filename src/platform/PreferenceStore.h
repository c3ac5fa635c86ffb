#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The persistent key-value store of ints, floats and strings: one SQLite file in the data
/// folder (WAL journal, synchronous=NORMAL, every set its own committed transaction through
/// statements prepared once), so a crash or a kill loses nothing a set already returned from.
///
/// Reads come from a copy of every entry kept in memory, loaded when the store opens.
/// Rules for bad input and failures (the game must always start and carry on):
/// - A file that is corrupt (its integrity check fails, or it is no database) is moved aside
/// (renamed with a
///   time stamp, kept for inspection; copied aside when it cannot be renamed), an error is
///   logged and a fresh file is started. It is never deleted: when it can be neither moved nor
///   copied, or even a fresh file cannot be made, the store runs in memory for this run, with
///   an error.
///   A file that is only locked by another process is left alone (it is the player's data):
///   this run keeps its values in memory, with an error. So is a file that cannot be read or
///   written now (a full or read-only disk, an I/O error): this run keeps in memory what can
///   be read of it, and the next start uses the file again.
/// - A failed write is logged; the value stays readable for the rest of the run.
/// - Setting the value a key holds already writes nothing (until a write has failed).
/// - Each key holds one type. Reading it as another type (GetInt on a string, GetFloat on an
///   int, ...) returns the default and logs a warning; there is no conversion. A set of
///   another type replaces the entry and its type. A stored value that is not of its key's
///   type (text under an int) reads as a string, so it meets the same warning.
class PreferenceStore {
public:
    /// The file name of the store inside its folder.
    static constexpr const char* kFileName = "preferences.db";

    /// A store that lives in memory only (the default, and what tests get).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    /// Opens or creates FOLDER/preferences.db, recovering as described above; never fails.
    static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& folder);

    /// Opens the file store in the folder and installs it as Preferences().
    static void InstallFile(const std::filesystem::path& folder);
    /// Installs a store (nullptr: a fresh in-memory store).
    static void Install(std::unique_ptr<PreferenceStore> store);

    /// The data folder: the command-line value, else the environment variable
    /// QUADRIX_DATA_DIR, else the system's folder for the game's data (the back end's
    /// preference path), else the current folder. The system's folder is asked for only when
    /// it is needed: asking creates it.
    static std::filesystem::path ResolveFolder(
        const std::optional<std::filesystem::path>& commandLine,
        const std::function<std::optional<std::filesystem::path>()>& systemFolder = {});

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int def = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float def = 0);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view def = "");
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Runs `writes` (sets and deletes on this store) as one committed transaction, so a kill
    /// leaves either all of them stored or none. Calls inside it join the outer one.
    void WriteTogether(const std::function<void()>& writes);

    /// The file behind the store; empty when it lives in memory.
    const std::filesystem::path& FilePath() const { return filePath_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    PreferenceStore() = default;
    bool Open(const std::string& uri);
    void Close();
    bool Load();
    /// A store in memory holding what can be read of the file without writing to it.
    void OpenInMemoryFrom(const std::filesystem::path& file);
    void Write(std::string_view key, Value value);
    bool Check(int rc, std::string_view what);
    template <class T>
    const T* Find(std::string_view key, const char* typeName);

    int lastError_ = 0;  // the first failing result code of the last Open
    int togetherDepth_ = 0;
    bool failed_ = false;  // a statement has failed: memory may hold what the file lacks
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    std::filesystem::path filePath_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

/// The installed store.
PreferenceStore& Preferences();

/// Raised as a file store commits a write, before the commit completes: a handler may only
/// note that the file changed.
inline Event<> OnPreferencesCommitted;

}  // namespace Engine
