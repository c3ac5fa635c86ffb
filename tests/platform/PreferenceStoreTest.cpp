#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>

#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/DesktopDevice.h"
#include "support/TempFolder.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferenceStore;

namespace {

// Lists the stores that were set aside in the folder. Journal files share the prefix, so names
// with -wal are left out and do not count as a second store.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        if (name.rfind("preferences.db.corrupt-", 0) == 0 &&
            name.find("-wal") == std::string::npos) {
            out.push_back(entry.path());
        }
    }
    return out;
}

}  // namespace

TEST(PreferenceStore, TypedValuesKeyTestAndDeletes) {
    Engine::Harness h;
    auto& p = Engine::Preferences();
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_EQ(p.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("missing", "none"), "none");
    // The reads above gave their defaults without creating the key.
    EXPECT_FALSE(p.HasKey("missing"));

    p.SetInt("count", -42);
    p.SetFloat("volume", 0.3f);
    // The length of 7 counts bytes: three letters, two for the accented one, the zero and the x.
    // Without it the string would end at the zero, and the test would not show that such bytes are
    // kept.
    p.SetString("name", std::string("caf\xc3\xa9\0x", 7));
    EXPECT_EQ(p.GetInt("count"), -42);
    EXPECT_EQ(p.GetFloat("volume"), 0.3f);
    EXPECT_EQ(p.GetString("name"), std::string("caf\xc3\xa9\0x", 7));
    EXPECT_TRUE(p.HasKey("count"));

    p.SetInt("count", 5);  // overwrite
    EXPECT_EQ(p.GetInt("count"), 5);
    p.DeleteKey("count");
    EXPECT_FALSE(p.HasKey("count"));
    EXPECT_TRUE(p.HasKey("volume"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("volume"));
    EXPECT_FALSE(p.HasKey("name"));
}

TEST(PreferenceStore, ResetGivesEachTestAnEmptyStore) {
    {
        Engine::Harness h;
        Engine::Preferences().SetInt("leftover", 1);
    }
    // The first harness is gone by now; building another must not bring its values back.
    Engine::Harness h;
    EXPECT_FALSE(Engine::Preferences().HasKey("leftover"));
}

TEST(PreferenceStore, ReadingAnotherTypeGivesTheDefaultAndWarns) {
    Engine::Harness h;
    auto& p = Engine::Preferences();
    p.SetString("s", "12");
    p.SetInt("i", 3);
    p.SetFloat("f", 2.5f);
    // Capturing starts after the sets, so the four lines counted below come from the four reads.
    LogCapture log;
    EXPECT_EQ(p.GetInt("s", -1), -1);
    // Numbers are not converted into each other either: the int 3 read as a float gives the
    // default -1, and the float 2.5 read as an int gives 9.
    EXPECT_EQ(p.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(p.GetString("f", "def"), "def");
    EXPECT_EQ(p.GetInt("f", 9), 9);
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("\"s\" holds a string, not a int", LogLevel::Warning));
    // A set of another type replaces the entry.
    p.SetInt("s", 4);
    EXPECT_EQ(p.GetInt("s"), 4);
}

TEST(PreferenceStore, ValuesSurviveReopeningTheFile) {
    TempFolder dir;
    {
        auto store = PreferenceStore::OpenFile(dir.Path());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetFloat("pi", 3.14159274f);
        // SQLite turns a NaN bound as a double into NULL, so a plain round trip would lose this
        // value. It equals nothing, itself included, which is why it is tested with isnan below.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // A text made of digits must come back as the same text. Its value is far outside the
        // range of an int.
        store->SetString("text", "-8585000000000000000");
        store->SetString("gone", "x");
        store->DeleteKey("gone");
    }
    auto store = PreferenceStore::OpenFile(dir.Path());
    EXPECT_EQ(store->FilePath(), dir.Path() / "preferences.db");
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetFloat("pi"), 3.14159274f);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetString("text"), "-8585000000000000000");
    EXPECT_FALSE(store->HasKey("gone"));
    store->DeleteAll();
    // Closed first, so that the next store can learn of the deletion only from the file.
    store.reset();
    EXPECT_FALSE(PreferenceStore::OpenFile(dir.Path())->HasKey("text"));
}

TEST(PreferenceStore, InstallFileMakesItThePreferences) {
    Engine::Harness h;
    TempFolder dir;
    // Neither folder exists yet; installing has to create both.
    PreferenceStore::InstallFile(dir.Path() / "nested" / "data");
    Engine::Preferences().SetInt("k", 11);
    EXPECT_EQ(Engine::Preferences().FilePath(), dir.Path() / "nested" / "data" / "preferences.db");
    // Installing null takes the file store out of use, and the preferences then have no file path.
    PreferenceStore::Install(nullptr);
    EXPECT_TRUE(Engine::Preferences().FilePath().empty());
    EXPECT_EQ(PreferenceStore::OpenFile(dir.Path() / "nested" / "data")->GetInt("k"), 11);
}

// Every set is committed before it returns: a process killed right after keeps all of them.
TEST(PreferenceStore, ValuesSetBeforeASigkillAreThereAfterReopening) {
    TempFolder dir;
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = PreferenceStore::OpenFile(dir.Path());
        for (int i = 0; i < 200; ++i)
            store->SetInt("key" + std::to_string(i), i * 3);
        store->SetString("last", "written just before the kill");
        // SIGKILL cannot be caught, so no destructor or exit handler gets to flush or close the
        // store. It also keeps the child from running on into the rest of the tests.
        kill(getpid(), SIGKILL);
        _exit(3);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child died by the signal and did not leave early, which would prove
    // nothing about the writes.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture log;
    auto store = PreferenceStore::OpenFile(dir.Path());
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(store->GetInt("key" + std::to_string(i), -1), i * 3);
    EXPECT_EQ(store->GetString("last"), "written just before the kill");
    EXPECT_FALSE(log.Contains("", LogLevel::Error));
}

TEST(PreferenceStore, CorruptFileIsMovedAsideAndAFreshStoreWorks) {
    TempFolder dir;
    PreferenceStore::OpenFile(dir.Path())->SetInt("old", 1);
    {
        // A fixed seed writes the same noise on each run, in place of the old content.
        std::mt19937 rng(7);
        std::ofstream out(dir.Path() / "preferences.db", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 16384; ++i)
            out.put(static_cast<char>(rng()));
    }
    // The store is the file and the journal kept beside it: both are lost.
    std::filesystem::remove(dir.Path() / "preferences.db-wal");
    LogCapture log;
    auto store = PreferenceStore::OpenFile(dir.Path());
    EXPECT_TRUE(log.Contains("moved to", LogLevel::Error));
    ASSERT_EQ(MovedAside(dir.Path()).size(), 1u);
    // The size shows that the damaged file itself was kept whole, not an empty or shortened copy.
    EXPECT_EQ(std::filesystem::file_size(MovedAside(dir.Path())[0]), 16384u);
    EXPECT_FALSE(store->HasKey("old"));
    store->SetInt("new", 2);
    // Reopening shows that the replacement is a working file and not just a store in memory.
    store.reset();
    EXPECT_EQ(PreferenceStore::OpenFile(dir.Path())->GetInt("new"), 2);
}

// Damage inside a valid-looking file (a flipped page past the header) is caught too.
TEST(PreferenceStore, DamagedPagesAreCaughtByTheIntegrityCheck) {
    TempFolder dir;
    {
        auto store = PreferenceStore::OpenFile(dir.Path());
        // About 100,000 bytes of values, enough to spread over many database pages.
        for (int i = 0; i < 500; ++i)
            store->SetString("k" + std::to_string(i), std::string(200, 'v'));
    }
    {
        // Opening for reading as well keeps the content; a stream opened for output alone would
        // truncate the file.
        std::fstream f(dir.Path() / "preferences.db",
                       std::ios::binary | std::ios::in | std::ios::out);
        // With SQLite's default page size of 4096 bytes this is 8 bytes into the second page. The
        // file header on the first page stays intact, so the file still looks like a database.
        f.seekp(4096 + 8);
        for (int i = 0; i < 512; ++i)
            f.put('\x5a');
    }
    LogCapture log;
    auto store = PreferenceStore::OpenFile(dir.Path());
    EXPECT_TRUE(log.Contains("moved to", LogLevel::Error));
    EXPECT_EQ(MovedAside(dir.Path()).size(), 1u);
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

TEST(PreferenceStore, UnopenableFolderFallsBackToMemory) {
    TempFolder dir;
    std::ofstream(dir.Path() / "blocker") << "a file where the folder should be";
    LogCapture log;
    // The parent of this path is a regular file, so no folder can be created there.
    auto store = PreferenceStore::OpenFile(dir.Path() / "blocker" / "data");
    EXPECT_TRUE(log.Contains("in memory for this run", LogLevel::Error));
    // An empty path is how a store that lives only in memory can be told apart.
    EXPECT_TRUE(store->FilePath().empty());
    store->SetString("still", "works");
    EXPECT_EQ(store->GetString("still"), "works");
}

TEST(PreferenceStore, FailedWriteIsLoggedAndStaysReadable) {
    TempFolder dir;
    auto store = PreferenceStore::OpenFile(dir.Path());
    store->SetInt("before", 1);

    // Another connection holding the write lock makes the store's write fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "preferences.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once instead of at the first write, so the store's next
    // set is refused.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store->SetInt("during", 2);
        EXPECT_TRUE(log.Contains("could not write \"during\"", LogLevel::Error));
    }
    // The store answers with the new value although the file never received it.
    EXPECT_EQ(store->GetInt("during"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone, writing works again, but the value that failed is not written along with
    // this one.
    store->SetInt("after", 3);
    store.reset();
    auto reopened = PreferenceStore::OpenFile(dir.Path());
    EXPECT_EQ(reopened->GetInt("before"), 1);
    EXPECT_EQ(reopened->GetInt("after"), 3);
    EXPECT_FALSE(reopened->HasKey("during"));  // lost, as the log said
}

// A file another process holds locked is the player's data, not a broken file.
TEST(PreferenceStore, LockedFileIsLeftAloneAndTheRunUsesMemory) {
    TempFolder dir;
    PreferenceStore::OpenFile(dir.Path())->SetInt("kept", 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "preferences.db").c_str(), &other), SQLITE_OK);
    // In exclusive locking mode SQLite keeps its lock after the COMMIT, until the connection
    // closes. The file thus stays locked with no transaction open.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = PreferenceStore::OpenFile(dir.Path());
        EXPECT_TRUE(log.Contains("in use by another process", LogLevel::Error));
        EXPECT_TRUE(store->FilePath().empty());
        // Being locked must not be taken for being damaged, or the player's file would be renamed
        // while another process uses it.
        EXPECT_TRUE(MovedAside(dir.Path()).empty());
        store->SetInt("meanwhile", 1);
        EXPECT_EQ(store->GetInt("meanwhile"), 1);
    }
    // Closing the connection releases the lock, and the earlier value is found untouched.
    sqlite3_close(other);
    EXPECT_EQ(PreferenceStore::OpenFile(dir.Path())->GetInt("kept"), 5);
}

TEST(PreferenceStore, ResolveFolderPrefersCommandLineThenEnvironment) {
    // Asking for the system's folder creates it, so it is asked for only when needed.
    int asked = 0;
    // Counts its calls, so the test can show that a folder from the command line or the
    // environment leaves it unasked.
    const auto system = [&asked]() -> std::optional<std::filesystem::path> {
        ++asked;
        return std::filesystem::path("/tmp/from-system");
    };
    setenv("QUADRIX_DATA_DIR", "/tmp/from-env", 1);
    EXPECT_EQ(PreferenceStore::ResolveFolder(std::filesystem::path("/tmp/from-cli"), system),
              "/tmp/from-cli");
    EXPECT_EQ(PreferenceStore::ResolveFolder(std::nullopt, system), "/tmp/from-env");
    EXPECT_EQ(asked, 0);
    // The variable has to go before the next call, because it would win over the system's folder.
    unsetenv("QUADRIX_DATA_DIR");
    EXPECT_EQ(PreferenceStore::ResolveFolder(std::nullopt, system), "/tmp/from-system");
    EXPECT_EQ(asked, 1);
    // SDL's preference path is the game's folder under the user data folder.
    TempFolder home;
    // SDL looks here for the user data folder on Linux, so the test stays out of the real one.
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const auto sdlPath =
        PreferenceStore::ResolveFolder(std::nullopt, Engine::DesktopDevice::PreferencePath);
    unsetenv("XDG_DATA_HOME");
    // Canonical paths compare equal despite a trailing separator or a symbolic link. The call
    // fails on a path that does not exist, so this also shows that the folder was created.
    EXPECT_EQ(std::filesystem::canonical(sdlPath),
              std::filesystem::canonical(home.Path() / "Tessera" / "Quadrix"));
}

// Writes made together are stored together: a kill inside leaves none of them, a finished one
// all of them (nested calls join the outer transaction).
TEST(PreferenceStore, WritesMadeTogetherSurviveAKillAllOrNone) {
    for (const bool killInside : {true, false}) {
        TempFolder dir;
        // The temporary store is closed at the end of this statement, before the fork.
        PreferenceStore::OpenFile(dir.Path())->SetInt("balance", 10);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            auto store = PreferenceStore::OpenFile(dir.Path());
            store->WriteTogether([&] {
                store->SetInt("balance", 25);
                // This inner call has ended when the kill comes. Had it committed by itself, the
                // balance of 25 would already be stored and the expected 10 would not be found.
                store->WriteTogether([&] { store->DeleteKey("owed"); });
                store->SetString("results", "game 3");
                if (killInside)
                    kill(getpid(), SIGKILL);
            });
            // Reached only when the block was allowed to finish. Killing here, before the store
            // closes, shows that the end of the outer call is what commits.
            kill(getpid(), SIGKILL);
            _exit(3);  // not reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        auto store = PreferenceStore::OpenFile(dir.Path());
        // Killed inside, the balance is the 10 from before the fork and there are no results;
        // killed after the block, it is 25 with the results present.
        EXPECT_EQ(store->GetInt("balance"), killInside ? 10 : 25);
        EXPECT_EQ(store->HasKey("results"), !killInside);
    }
}

// A value whose stored form is not its key's type (forged, or written by another program)
// reads as the mismatch it is, never as a number made from part of a text.
TEST(PreferenceStore, StoredValuesOfTheWrongFormAreMismatchesOrIgnored) {
    TempFolder dir;
    // Creates the file with its table, which the raw insert below needs.
    PreferenceStore::OpenFile(dir.Path())->SetInt("setup", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "preferences.db").c_str(), &db), SQLITE_OK);
    // The middle column is 0 for the int keys and 1 for the float keys, and the last holds a value
    // of another form or range.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES ('textInt', 0, '12abc'), "
                           "('realInt', 0, 2.5), ('textFloat', 1, 'x'), ('hugeFloat', 1, 1e300), "
                           "('intFloat', 1, 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    LogCapture log;
    auto store = PreferenceStore::OpenFile(dir.Path());
    EXPECT_EQ(store->GetInt("textInt", -1), -1);
    EXPECT_TRUE(log.Contains("\"textInt\" holds a string, not a int", LogLevel::Warning));
    // The mismatch loses nothing: read as the text it is, the value comes back whole.
    EXPECT_EQ(store->GetString("textInt"), "12abc");
    // A stored 2.5 is not cut down to 2; the caller gets the default.
    EXPECT_EQ(store->GetInt("realInt", -1), -1);
    EXPECT_EQ(store->GetFloat("textFloat", -1.0f), -1.0f);
    // A float ends near 3.4e38, so 1e300 does not fit. The entry is left out with a warning
    // instead of turning into infinity.
    EXPECT_FALSE(store->HasKey("hugeFloat"));
    EXPECT_TRUE(log.Contains("\"hugeFloat\" holds an out-of-range float", LogLevel::Warning));
    // The one accepted difference: a whole number under a float key reads as that float.
    EXPECT_EQ(store->GetFloat("intFloat"), 3.0f);
}

// A store that cannot be opened and cannot be renamed aside either (here its folder path is
// too long for the name of the copy) is kept as it is, and the run uses memory.
TEST(PreferenceStore, AFileThatCannotBeMovedAsideIsNeverDeleted) {
    TempFolder root;
    std::filesystem::path folder = root.Path();
    // The file's full path comes to 4080 bytes: 4065 for the folder and 15 for the name with its
    // slash. It can still be opened under the Linux limit of 4096, but a longer name beside it has
    // hardly any room.
    const std::size_t wanted = 4080 - std::string("/preferences.db").size();
    while (folder.string().size() < wanted) {
        // One byte is set aside for the separator. With 50 bytes to fill, the last part is 49
        // long; parts stop at 200 because Linux file systems commonly allow 255 bytes a name. If
        // only one byte is missing, the part is empty and just the separator is added.
        const std::size_t room = wanted - folder.string().size() - 1;
        folder /= std::string(std::min<std::size_t>(room, 200), 'd');
    }
    std::filesystem::create_directories(folder);
    const auto file = folder / "preferences.db";
    // Plain text is not an SQLite database, so opening it as one fails.
    std::ofstream(file, std::ios::binary) << "the player's only copy";

    LogCapture log;
    auto store = PreferenceStore::OpenFile(folder);
    EXPECT_TRUE(store->FilePath().empty());
    EXPECT_TRUE(log.Contains("kept in memory", LogLevel::Error));
    // Read back byte for byte: the file must be neither deleted nor overwritten by a new store.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's only copy");
    store->SetInt("x", 1);
    EXPECT_EQ(store->GetInt("x"), 1);
}

namespace {

// A small tmpfs of the test's own; mounting needs root, so other runs skip the tests that use it.
class SmallMount {
public:
    SmallMount() {
        if (::getuid() != 0)
            return;
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=512k") == 0;
    }
    ~SmallMount() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return path_; }
    void ReadOnly(bool on) {
        ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | (on ? MS_RDONLY : 0), "size=512k");
    }
    // Writes a file until the file system is full.
    void Fill() {
        std::ofstream out(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), block.size()) && out.flush()) {
        }
    }
    void Unfill() { std::filesystem::remove(path_ / "filler"); }

private:
    TempFolder root_;
    std::filesystem::path path_ = root_.Path() / "mount";
    bool mounted_ = false;
};

}  // namespace

// A store whose shared-memory index is gone (a restore, a tool that checkpoints) cannot be
// opened in its WAL mode on a full or read-only disk. That is no corruption: the player's file
// stays, this run keeps its values in memory, and the next start with room uses the file again.
TEST(PreferenceStore, AFullOrReadOnlyDiskNeverTurnsAPlayerIntoANewOne) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        SmallMount mount;
        if (!mount.Mounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root; skipped";
        const std::filesystem::path folder = mount.Path() / "data";
        {
            auto store = PreferenceStore::OpenFile(folder);
            ASSERT_FALSE(store->FilePath().empty());
            store->SetInt("bestScore_Classic", 700);
            store->SetInt("currentBalance", 240);
        }
        // Checkpointed into the file, as a tool that checkpoints the journal leaves it.
        {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &db), SQLITE_OK);
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        {
            // A later value still in the journal only.
            auto store = PreferenceStore::OpenFile(folder);
            store->SetInt("bestScore_Classic", 800);
        }
        std::filesystem::remove(folder / "preferences.db-shm");
        if (readOnly)
            mount.ReadOnly(true);
        else
            mount.Fill();

        LogCapture log;
        {
            auto store = PreferenceStore::OpenFile(folder);
            EXPECT_TRUE(store->FilePath().empty()) << "this run keeps its values in memory";
            EXPECT_TRUE(log.Contains("is kept; values are kept in memory", LogLevel::Error));
            // The player's values this run, at least as the file last held them.
            EXPECT_GE(store->GetInt("bestScore_Classic"), 700);
            EXPECT_EQ(store->GetInt("currentBalance"), 240);
            store->SetInt("bestScore_Classic", 900);  // in memory only
        }
        EXPECT_TRUE(MovedAside(folder).empty());
        EXPECT_FALSE(log.Contains("moved to"));

        if (readOnly)
            mount.ReadOnly(false);
        else
            mount.Unfill();
        auto store = PreferenceStore::OpenFile(folder);
        EXPECT_FALSE(store->FilePath().empty());
        EXPECT_EQ(store->GetInt("bestScore_Classic"), 800);
    }
}

// A broken file bind-mounted into the folder can be neither renamed nor removed: it is copied
// aside once, emptied in place, and the message says so.
TEST(PreferenceStore, ABindMountedBrokenFileIsCopiedAsideOnceAndSaidSo) {
    if (::getuid() != 0)
        GTEST_SKIP() << "a bind mount needs root; skipped";
    TempFolder root;
    const std::filesystem::path folder = root.Path() / "data";
    std::filesystem::create_directories(folder);
    const std::filesystem::path outside = root.Path() / "broken.db";
    std::ofstream(outside, std::ios::binary) << "not a database at all, but the player's file";
    const std::filesystem::path file = folder / PreferenceStore::kFileName;
    std::ofstream(file).close();
    ASSERT_EQ(::mount(outside.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0);
    struct Unmount {
        std::filesystem::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{file};

    LogCapture log;
    {
        auto store = PreferenceStore::OpenFile(folder);
        EXPECT_FALSE(store->FilePath().empty()) << "a fresh store in the emptied file";
        store->SetInt("x", 1);
    }
    EXPECT_FALSE(log.Contains("nor copy it"));
    EXPECT_TRUE(log.Contains("copied (and emptied in place)", LogLevel::Error));
    const auto copies = MovedAside(folder);
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream in(copies[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "not a database at all, but the player's file");
    auto again = PreferenceStore::OpenFile(folder);
    EXPECT_EQ(again->GetInt("x"), 1);
    EXPECT_EQ(MovedAside(folder).size(), 1u) << "not copied again at the next start";
}
