#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ClassState.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/RecordingDevice.h"
#include "support/ErrorReporter.h"
#include "support/LogWriter.h"
#include "support/LoggerHelper.h"
#include "support/ReadAll.h"
#include "support/TempFolder.h"

using namespace Support;
namespace fs = std::filesystem;

namespace {

// Splits a file into lines without their line ends; a file that can't be opened gives an empty
// list.
std::vector<std::string> Lines(const fs::path& p) {
    std::vector<std::string> lines;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// The logger writes into the test's own data folder on a clock the test sets.
class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() {
        Engine::ClassState::ResetAll();
        // The clock reads `now` through the fixture at each call, so a test moves time by
        // assigning to `now`.
        LoggerHelper::SetClock([this] { return now; });
        LoggerHelper::SetDataFolder(data.Path());
    }
    // The destructor body runs before the members are destroyed, so the logger is reset while the
    // clock value and the folder it was given still exist.
    ~LoggerTest() override { Engine::ClassState::ResetAll(); }

    // Makes a small file, with any folders it needs, and sets its age. The age counts back from
    // the real file clock, not from `now`, so moving the test's clock doesn't make files older.
    void Touch(const fs::path& p, double hoursAgo) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        fs::last_write_time(p, fs::file_time_type::clock::now() -
                                   std::chrono::seconds(static_cast<long>(hoursAgo * 3600)));
    }

    TempFolder data;
    Engine::LocalDateTime now = Engine::LocalDateTime::FromCivil(2026, 3, 14, 9, 26, 53);
};

TEST_F(LoggerTest, LevelsFilterLinesAndEachLineIsStampedAndTagged) {
    // 62 is 63 without its lowest bit, and that bit lets Debug lines through: the same call is
    // hidden here and shown under 63 below.
    LoggerHelper::SetCurrentLogLevels(LogLevelMask(62));
    now.utcTicks += 589 * 10000;  // ,589 milliseconds
    LoggerHelper::Debug("hidden");
    LoggerHelper::Info("shown");
    LoggerHelper::Except(std::runtime_error("bad cast"), "while loading");
    const fs::path file = data.Path() / "log" / "log_20260314.txt";
    EXPECT_EQ(LoggerHelper::LogFile(), file);
    const std::vector<std::string> lines = Lines(file);
    // Four lines from two shown calls: the opening line, which is written although its DEBUG level
    // is masked out, the info line, and the exception as a stamped line followed by its own text
    // without a stamp.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2026-03-14 09:26:53,589 [DEBUG]: start.....");
    EXPECT_EQ(lines[1], "2026-03-14 09:26:53,589 [INFO]: shown");
    EXPECT_EQ(lines[2], "2026-03-14 09:26:53,589 [EXCEPT]: while loading");
    EXPECT_EQ(lines[3], "bad cast");
    EXPECT_TRUE(fs::exists(data.Path() / "runlog" / "runlog_20260314.txt"));

    LoggerHelper::SetCurrentLogLevels(LogLevelMask(63));
    LoggerHelper::Debug("now shown");
    LoggerHelper::DebugStackFrame("framed");
    // From here a debug line passes only if its filter matches "net". A line given without a
    // filter is dropped too, as "filtered out" shows.
    LoggerHelper::SetDebugFilterStr("net");
    LoggerHelper::DebugStackFrame("framed but filtered");
    LoggerHelper::Debug("filtered out");
    LoggerHelper::Debug("audio", "other filter", false);
    LoggerHelper::Debug("net", "matching filter", false);
    const std::string text = ReadAll(file);
    // The index counts only debug lines that were written: "hidden" used no number, so this one is
    // 1. The stack-frame variant shares the counter and gets 2.
    EXPECT_NE(text.find("[DEBUG]: now shown Index = 1"), std::string::npos);
    EXPECT_NE(text.find("[DEBUG]: LoggerTest.cpp."), std::string::npos) << "the caller's file";
    EXPECT_NE(text.find(" framed Index = 2"), std::string::npos);
    EXPECT_EQ(text.find("framed but filtered"), std::string::npos);
    EXPECT_NE(text.find("[DEBUG]: matching filter"), std::string::npos);
    EXPECT_EQ(text.find("filtered out"), std::string::npos);
    EXPECT_EQ(text.find("other filter"), std::string::npos);
}

TEST_F(LoggerTest, ALineOfANewDayGoesToThatDaysFile) {
    // Two seconds apart but on different dates, so the file must be chosen from the time of each
    // line and not once at start-up.
    now = Engine::LocalDateTime::FromCivil(2026, 3, 14, 23, 59, 59);
    LoggerHelper::Info("before midnight");
    now = Engine::LocalDateTime::FromCivil(2026, 3, 15, 0, 0, 1);
    LoggerHelper::Info("after midnight");
    EXPECT_NE(ReadAll(data.Path() / "log" / "log_20260314.txt").find("before"), std::string::npos);
    const std::string second = ReadAll(data.Path() / "log" / "log_20260315.txt");
    EXPECT_NE(second.find("after midnight"), std::string::npos);
    EXPECT_EQ(second.find("before"), std::string::npos);
}

TEST_F(LoggerTest, TheMirrorListsSplitErrorsKeepNoWarningsAndHoldTheNewest2000) {
    LoggerHelper::SetShowLogLocal(true);
    LoggerHelper::Warning("not mirrored");
    LoggerHelper::Error("broken");
    LoggerHelper::Except(std::runtime_error("thrown"));
    ASSERT_EQ(LoggerHelper::localShowLog_error().size(), 1u);
    const std::string error = LoggerHelper::localShowLog_error()[0];
    // rfind with position 0 matches only at the very start, so this checks a prefix. The colour
    // tag opens the entry and "[-]" closes it, which keeps the colour from running on into the
    // next one.
    EXPECT_EQ(error.rfind("[ff0000]", 0), 0u);
    EXPECT_NE(error.find("[ERROR]: broken"), std::string::npos);
    EXPECT_EQ(error.substr(error.size() - 3), "[-]");
    ASSERT_EQ(LoggerHelper::localShowLog_normal().size(), 1u) << "an exception is critical";
    EXPECT_NE(LoggerHelper::localShowLog_normal()[0].find("[EXCEPT]: thrown"), std::string::npos);

    for (int i = 0; i < 2000; ++i)
        LoggerHelper::Info("line " + std::to_string(i));
    const std::vector<std::string> all = LoggerHelper::localShowLog();
    ASSERT_EQ(all.size(), LoggerHelper::kMaxShownLines);
    EXPECT_NE(all.front().find("[INFO]: line 0"), std::string::npos) << "the oldest went first";
    EXPECT_NE(all.back().find("line 1999"), std::string::npos);
}

TEST_F(LoggerTest, PruningDeletesOldFilesOnlyInsideItsOwnFoldersAndNeverFollowsALink) {
    TempFolder outside;
    const fs::path d = data.Path();
    // The ages sit on both sides of each limit: under log 23 hours stays and 25 goes, under
    // Download 11 stays and 13 goes. The files at 100 hours that must survive are kept for their
    // name or place, not their age.
    Touch(d / "log" / "log_old.txt", 25);
    Touch(d / "log" / "log_recent.txt", 23);
    Touch(d / "log" / "deep" / "log_old.txt", 30);
    Touch(d / "log" / "notes.md", 100);  // not a log file
    Touch(d / "runlog" / "runlog_old.txt", 25);
    Touch(d / "cache" / "blob", 25);
    Touch(d / "Download" / "half.bin", 13);
    Touch(d / "Download" / "fresh.bin", 11);
    Touch(d / "preferences.db", 100);
    // Links out of the app's folders: one file link, one folder link.
    Touch(outside.Path() / "victim.txt", 100);
    Touch(outside.Path() / "inner" / "victim.txt", 100);
    // Reading a file's time follows links, so this link looks 100 hours old and has a log file's
    // extension, yet it must stay.
    fs::create_symlink(outside.Path() / "victim.txt", d / "log" / "link.txt");
    fs::create_directory_symlink(outside.Path() / "inner", d / "log" / "linked");
    fs::create_directory_symlink(outside.Path() / "inner", d / "cache" / "linked");

    // Pruning runs when the first line creates the writer, so the files and links above must be in
    // place before this call.
    LoggerHelper::Info("first line creates the writer");

    EXPECT_FALSE(fs::exists(d / "log" / "log_old.txt"));
    EXPECT_FALSE(fs::exists(d / "log" / "deep" / "log_old.txt"));
    EXPECT_FALSE(fs::exists(d / "runlog" / "runlog_old.txt"));
    EXPECT_FALSE(fs::exists(d / "cache" / "blob"));
    EXPECT_FALSE(fs::exists(d / "Download" / "half.bin"));
    EXPECT_TRUE(fs::exists(d / "Download" / "fresh.bin"));
    EXPECT_TRUE(fs::exists(d / "log" / "log_recent.txt"));
    EXPECT_TRUE(fs::exists(d / "log" / "notes.md"));
    EXPECT_TRUE(fs::exists(d / "preferences.db"));
    EXPECT_TRUE(fs::exists(outside.Path() / "victim.txt"));
    EXPECT_TRUE(fs::exists(outside.Path() / "inner" / "victim.txt"));
    // exists() follows a link and would only describe the target; is_symlink() looks at the link
    // itself.
    EXPECT_TRUE(fs::is_symlink(d / "log" / "link.txt")) << "a link is not deleted either";
}

TEST_F(LoggerTest, AFolderThatIsItselfALinkOutIsLeftAlone) {
    TempFolder outside;
    Touch(outside.Path() / "log_old.txt", 100);
    // Here the folder to be pruned is itself the link, so checking only the entries inside it
    // would not be enough to spare the file.
    fs::create_directory_symlink(outside.Path(), data.Path() / "runlog");
    LogWriter::DeleteLogs(data.Path());
    EXPECT_TRUE(fs::exists(outside.Path() / "log_old.txt"));
}

TEST_F(LoggerTest, NoLogIsWrittenThroughALinkOutOfTheDataFolder) {
    TempFolder outside;
    // The log folder a link out; the run-log folder real, with today's file a link out.
    fs::create_directory_symlink(outside.Path(), data.Path() / "log");
    fs::create_directories(data.Path() / "runlog");
    fs::create_symlink(outside.Path() / "run.txt", data.Path() / "runlog" / "runlog_20260314.txt");
    LoggerHelper::Info("a line");
    EXPECT_TRUE(fs::is_empty(outside.Path()));
    EXPECT_NE(LoggerHelper::GetInfo().find("is not a file in a folder of the data folder"),
              std::string::npos);
}

// A one-connection-at-a-time HTTP listener on the loopback address. With `answer` off it
// accepts and never replies (a stuck collector).
class LocalCollector {
public:
    explicit LocalCollector(bool answer) : answer_(answer) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at 0, so the system picks a free one and test runs don't collide;
        // getsockname() then tells which it was.
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        listen(fd_, 16);
        // The thread starts last, in the constructor body, because Serve() uses the socket and
        // also the lock, condition and list, which are declared after `thread_` and must already
        // be constructed.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalCollector() {
        // The flag is set first so that the loop ends once it wakes; shutting the socket down
        // wakes a blocked accept(). The join comes last, since the thread uses the members until
        // it returns.
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    // Waits (a few seconds at most) for n requests.
    std::vector<std::string> WaitFor(std::size_t n) {
        std::unique_lock lock(lock_);
        // The wait ends early once n requests are in. On a time-out the list may be shorter than
        // n, so callers check its size before indexing.
        changed_.wait_for(lock, std::chrono::seconds(5), [&] { return requests_.size() >= n; });
        return requests_;
    }

private:
    // Runs on the listener's thread and handles one connection after another until accept() fails.
    // A request is recorded only after its connection is closed here, including one that broke off
    // half-way.
    void Serve() {
        while (!stop_) {
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            std::string request;
            char buffer[4096];
            for (;;) {
                // TCP may deliver a request in pieces, so the whole text is examined again after
                // each read. With the blank line found at 150 and a length of 60, it is complete
                // at 150 + 4 + 60 = 214 bytes.
                const auto head = request.find("\r\n\r\n");
                if (head != std::string::npos) {
                    const auto at = request.find("Content-Length: ");
                    const std::size_t length =
                        at == std::string::npos ? 0 : std::stoul(request.substr(at + 16));
                    if (request.size() >= head + 4 + length)
                        break;
                }
                const ssize_t got = recv(c, buffer, sizeof buffer, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            if (answer_) {
                const char reply[] =
                    "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                // The array's closing zero byte is not sent. MSG_NOSIGNAL turns a write to a
                // client that has gone into an error return instead of a signal that would end the
                // test process.
                send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
            } else {
                // Holds the connection without replying until the client closes it. The flag is
                // only looked at between reads, so a client must drop its connection before the
                // destructor's join can finish.
                while (!stop_ && recv(c, buffer, sizeof buffer, 0) > 0) {
                }
            }
            close(c);
            std::lock_guard lock(lock_);
            requests_.push_back(request);
            changed_.notify_all();
        }
    }

    bool answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> requests_;
};

TEST_F(LoggerTest, AnErrorIsPostedToTheCollectorEscapedAndWithoutSecrets) {
    LocalCollector collector(true);
    LoggerHelper::SetSecrets({"hunter2-key"});
    // Had this error been queued, it would be posted first and the body check below would fail on
    // its text.
    LoggerHelper::Error("before the report starts");
    LoggerHelper::StartPostError({collector.Url(), 2000, 8});
    ASSERT_NE(LoggerHelper::Reporter(), nullptr);
    LoggerHelper::Error("tap & score=100% ü key hunter2-key");
    LoggerHelper::Info("an info line is not reported");

    const std::vector<std::string> requests = collector.WaitFor(1);
    ASSERT_EQ(requests.size(), 1u) << "the earlier error was never queued";
    const std::string& r = requests[0];
    EXPECT_EQ(r.rfind("POST /collect HTTP/1.1", 0), 0u);
    EXPECT_NE(r.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    const std::string body = r.substr(r.find("\r\n\r\n") + 4);
    // The message begins with a line break and a space and carries no time stamp. Spaces become
    // %20 rather than plus signs, ü becomes its two UTF-8 bytes, and the masked key arrives as
    // three escaped asterisks.
    EXPECT_EQ(body.rfind("ptid=&msg=%0A%20%5BERROR%5D%3A%20tap%20%26%20score%3D100%25%20%C3%BC%20"
                         "key%20%2A%2A%2A&tp=0&appVer=",
                         0),
              0u)
        << body;
    EXPECT_EQ(body.find("hunter2"), std::string::npos);
    EXPECT_NE(body.find("&userid="), std::string::npos);
    LoggerHelper::Dispose();
    EXPECT_EQ(LoggerHelper::Reporter(), nullptr);
}

TEST_F(LoggerTest, AReportNamesNoDataFolderAndNoTailOfALongerSecret) {
    // A file where the log folder should be: the log file cannot be opened, and the writer's
    // error (naming the data folder) becomes the context of every report.
    std::ofstream(data.Path() / "log") << "not a folder";
    LocalCollector collector(true);
    // The first secret begins the second.
    LoggerHelper::SetSecrets({"abcd1234", "abcd1234-tail-9876"});
    LoggerHelper::Info("the writer opens");
    ASSERT_NE(LoggerHelper::GetInfo().find(",data dir:"), std::string::npos);
    LoggerHelper::StartPostError({collector.Url(), 2000, 8});
    LoggerHelper::Error("key abcd1234-tail-9876 and abcd1234 under " + data.Path().string());
    const std::vector<std::string> requests = collector.WaitFor(1);
    ASSERT_EQ(requests.size(), 1u);
    const std::string body = requests[0].substr(requests[0].find("\r\n\r\n") + 4);
    EXPECT_EQ(body.find(ErrorReporter::Escape(data.Path().string())), std::string::npos) << body;
    EXPECT_NE(body.find(ErrorReporter::Escape(",data dir:<data>,log path:<data>/log/")),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(ErrorReporter::Escape("key *** and *** under <data>")), std::string::npos)
        << body;
    EXPECT_EQ(body.find("tail"), std::string::npos) << body;
    LoggerHelper::Dispose();
}

TEST_F(LoggerTest, HeldLinesWaitForTheSecretsAndKeepTheirTime) {
    LoggerHelper::HoldUntilSecrets();
    LoggerHelper::Info("early Zq7-top-secret");
    now = Engine::LocalDateTime::FromCivil(2026, 3, 14, 9, 30, 0);
    EXPECT_EQ(ReadAll(LoggerHelper::LogFile()).find("early"), std::string::npos)
        << "held until the secrets are known";
    LoggerHelper::SetSecrets({"Zq7-top-secret"});
    LoggerHelper::Info("late");
    const std::vector<std::string> lines = Lines(LoggerHelper::LogFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "2026-03-14 09:26:53,000 [INFO]: early ***");
    EXPECT_EQ(lines[2], "2026-03-14 09:30:00,000 [INFO]: late");
}

TEST_F(LoggerTest, AStuckCollectorNeitherBlocksLoggingNorGrowsTheQueue) {
    LocalCollector collector(false);
    LoggerHelper::StartPostError({collector.Url(), 60000, 16});
    for (int i = 0; i < 3000; ++i)
        LoggerHelper::Error("error " + std::to_string(i));
    // The reporter belongs to the logger, so this pointer must not be used after Dispose() below.
    const ErrorReporter* reporter = LoggerHelper::Reporter();
    ASSERT_NE(reporter, nullptr);
    EXPECT_LE(reporter->Pending(), 16u);
    // At most 16 reports wait and one is in the hands of the posting thread, so at least 3000 - 16
    // - 1 = 2983 must have been dropped.
    EXPECT_GE(reporter->Dropped(), 3000u - 16u - 1u) << "the oldest reports made room";
    // Stopping cancels the post that waits on the collector, long before its time-out.
    LoggerHelper::Dispose();
    EXPECT_EQ(LoggerHelper::Reporter(), nullptr);
}

TEST(ErrorReporter, OnlyHttpsOrLoopbackHttpAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    for (const Case& c :
         {Case{"https://reports.example.org/c", true}, Case{"http://127.0.0.1:8080/c", true},
          Case{"http://localhost/c", true}, Case{"http://[::1]:9/c", true}, Case{"", false},
          Case{"http://reports.example.org/c", false}, Case{"http://127.0.0.1.evil.org/c", false},
          Case{"http://localhost@evil.org/", false}, Case{"ftp://x/y", false},
          Case{"https:///nohost", false}, Case{"https://a b/", false},
          Case{"file:///etc/passwd", false},
          // The host is what follows user info: these post to evil.org.
          Case{"http://127.0.0.1:1@evil.org/collect", false},
          Case{"http://localhost:x@evil.org/", false},
          Case{"https://user@reports.example.org/", false},
          Case{"http://127.0.0.1\\@evil.org/", false}, Case{"http://127.0.0.1:/c", false},
          Case{"http://127.0.0.1:99999999/c", false}, Case{"http://127.0.0.1/c?to=a@b", true},
          Case{"https://reports.example.org:8443/c#x", true}}) {
        EXPECT_EQ(ErrorReporter::IsAcceptedUrl(c.url), c.accepted) << c.url;
        // The reporter starts only where curl's own reading agrees (a user-info address
        // would be read by curl with evil.org as its host).
        ErrorReporter reporter({c.url, 100, 4}, {});
        EXPECT_EQ(reporter.IsRunning(), c.accepted) << c.url;
    }
}

}  // namespace

namespace {

TEST_F(LoggerTest, PlatformLinesAreWrittenAsSystemLinesAndOnlyErrorsAndExceptionsAreReported) {
    LocalCollector collector(true);
    LoggerHelper::SetSecrets({"hunter2-key"});
    LoggerHelper::StartPostError({collector.Url(), 2000, 8});
    struct Case {
        LogType type;
        const char* message;
        const char* line;  // expected in the file, empty when ignored
        bool reported;
    };
    const Case cases[] = {
        {LogType::Error, "gl error", " [SYS_ERROR]: gl error", true},
        {LogType::Exception, "null ref hunter2-key", " [SYS_EXCEPT]: null ref ***", true},
        {LogType::Warning, "slow frame", " [SYS_WARNING]: slow frame", false},
        {LogType::Assert, "assert x", " [SYS_DEBUG]: assert x", false},
        {LogType::Log, "plain line", "", false},
    };
    // Captures what reaches the platform log. Echoing a platform line back there could feed the
    // logger its own output again.
    Engine::LogCapture platform;
    for (const Case& c : cases)
        LoggerHelper::ProcessExceptionReport(c.message, "at Game.Update()", c.type);
    EXPECT_TRUE(platform.Lines().empty()) << "a platform line is not echoed back to it";

    const std::vector<std::string> lines = Lines(LoggerHelper::LogFile());
    for (const Case& c : cases) {
        if (*c.line == '\0') {
            EXPECT_EQ(ReadAll(LoggerHelper::LogFile()).find(c.message), std::string::npos);
            continue;
        }
        auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.line) != std::string::npos;
        });
        ASSERT_NE(at, lines.end()) << c.line;
        // The stamp "2026-03-14 09:26:53,000" has 23 characters. For the first case that makes 23
        // + 22 = 45, so nothing extra may stand between stamp and tag or after the message.
        EXPECT_EQ(at->size(), 23 + std::string(c.line).size()) << "time stamp, then the line";
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), "at Game.Update()") << "the stack on the next line";
    }
    const std::vector<std::string> posts = collector.WaitFor(2);
    ASSERT_EQ(posts.size(), 2u);
    // Posts arrive in the order of the calls, the error before the exception. The message and its
    // stack travel in one report, joined by an escaped line break.
    EXPECT_NE(posts[0].find("SYS_ERROR%5D%3A%20gl%20error%0Aat%20Game.Update%28%29"),
              std::string::npos);
    EXPECT_NE(posts[1].find("SYS_EXCEPT"), std::string::npos);
    EXPECT_EQ(posts[1].find("hunter2"), std::string::npos);

    // An assert is written at debug level, so masking out that level hides it as well.
    LoggerHelper::SetCurrentLogLevels(LogLevelMask(62));
    LoggerHelper::ProcessExceptionReport("assert hidden", "", LogType::Assert);
    EXPECT_EQ(ReadAll(LoggerHelper::LogFile()).find("assert hidden"), std::string::npos);
}

TEST_F(LoggerTest, ListeningToThePlatformLogTakesItsLinesButNotThisLoggersOwnEchoes) {
    Engine::LogCapture platform;
    LoggerHelper::ListenToPlatformLog(true);
    Engine::Log::Warning("texture missing");
    Engine::Log::Info("plain info");
    Engine::Log::Exception("routine threw", "routine of Canvas/Home");
    LoggerHelper::Error("own error");
    // Listening ends before the next platform error, which must then leave no trace in the file.
    LoggerHelper::ListenToPlatformLog(false);
    Engine::Log::Error("after listening");

    const std::string file = ReadAll(LoggerHelper::LogFile());
    EXPECT_NE(file.find(" [SYS_WARNING]: texture missing"), std::string::npos);
    EXPECT_EQ(file.find("plain info"), std::string::npos);
    EXPECT_NE(file.find(" [SYS_EXCEPT]: routine threw\nroutine of Canvas/Home"), std::string::npos);
    // The logger echoes its own error to the platform log while it is listening there. Without a
    // guard it would take the echo for a platform line and write it twice.
    EXPECT_EQ(file.find("SYS_ERROR]: "), std::string::npos) << "the echo of own error came back";
    EXPECT_NE(file.find(" [ERROR]: own error"), std::string::npos);
    EXPECT_EQ(file.find("after listening"), std::string::npos);
    EXPECT_TRUE(platform.Contains("own error", Engine::LogLevel::Error)) << "still echoed";
}

TEST_F(LoggerTest, ReportDataIsQueuedOnlyOnceStartedMaskedAndReleaseStopsItsThread) {
    LoggerHelper::SetSecrets({"hunter2-key"});
    LoggerHelper::reportData("before start");
    EXPECT_EQ(LoggerHelper::ReportDataQueue(), nullptr);
    LoggerHelper::StartPostReportData(4);
    // The queue holds four texts and ten are pushed. How many are taken and how many dropped
    // depends on thread timing, so only their sum is fixed.
    ASSERT_NE(LoggerHelper::ReportDataQueue(), nullptr);
    for (int i = 0; i < 10; ++i)
        LoggerHelper::reportData("event " + std::to_string(i) + " hunter2-key");
    const ReportQueue* queue = LoggerHelper::ReportDataQueue();
    // Waits up to about one second, in steps of 2 ms, for the background thread to catch up.
    for (int spin = 0; spin < 500 && queue->Taken() + queue->Dropped() < 10; ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(queue->Taken() + queue->Dropped(), 10u) << "every message was taken or dropped";

    LoggerHelper::Info("written before release");
    // The path is copied now because LogFile() is empty once Release() has removed the writer.
    const fs::path file = LoggerHelper::LogFile();
    LoggerHelper::Release();
    EXPECT_EQ(LoggerHelper::ReportDataQueue(), nullptr);
    EXPECT_EQ(LoggerHelper::LogFile(), fs::path()) << "the writer is gone";
    EXPECT_NE(ReadAll(file).find("written before release"), std::string::npos);
    LoggerHelper::reportData("after release");  // no queue: nothing, and no crash

    // A line after release opens the day's file again and appends, without pruning again.
    Touch(data.Path() / "log" / "log_old.txt", 30);
    LoggerHelper::Info("written after release");
    EXPECT_EQ(LoggerHelper::LogFile(), file);
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("written before release"), std::string::npos);
    EXPECT_NE(text.find("written after release"), std::string::npos);
    // At 30 hours this file is past the age limit, so its survival shows that reopening the writer
    // did not prune.
    EXPECT_TRUE(fs::exists(data.Path() / "log" / "log_old.txt"));
}

TEST(ReportQueue, AFullQueueDropsTheOldestAndStoppingEndsAConsumerThatWatchesTheFlag) {
    std::mutex m;
    std::vector<std::string> taken;
    std::atomic<bool> busy{false};
    // The callback needs the queue's address before the queue exists, so it goes through this
    // pointer. That works because nothing is pushed until the pointer is set. The lock, list and
    // flag are declared before the queue and so outlive it.
    ReportQueue* self = nullptr;
    ReportQueue queue(2, [&](const std::string& text) {
        busy = true;
        // A stuck post: it only ends when the queue stops.
        while (!self->Stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(m);
        taken.push_back(text);
    });
    self = &queue;
    queue.Push("a");
    // Waits until "a" has left the queue; otherwise it might still take up one of the two places
    // and change the counts below.
    while (!busy)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const char* t : {"b", "c", "d", "e"})
        queue.Push(t);
    EXPECT_EQ(queue.Pending(), 2u);
    // b and c fill the two places, d pushes out b and e pushes out c, which leaves d and e
    // waiting.
    EXPECT_EQ(queue.Dropped(), 2u) << "b and c made room for d and e";
    // Stopping releases the callback, which then records "a". The list is read below without the
    // lock, which relies on the consumer having ended when Stop() returns.
    queue.Stop();
    EXPECT_EQ(taken, std::vector<std::string>{"a"}) << "queued texts are not taken after a stop";
    // d and e, still waiting at the stop, count as dropped as well: 2 + 2 = 4.
    EXPECT_EQ(queue.Dropped(), 4u);
    queue.Push("late");
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
