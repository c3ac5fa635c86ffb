#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalDateTime.h"
#include "support/ErrorReporter.h"
#include "support/LogLevel.h"
#include "support/ReportQueue.h"

namespace Support {

class LogWriter;

/// The kind of a line of the platform's own log, as ProcessExceptionReport receives it.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The framework's logger. Every message passes the level mask, gets a time stamp and a level
/// tag and is appended to the daily log file of the data folder (created, with the pruning of
/// old files, by the first line); it is echoed to the platform's debug log, can be mirrored
/// into on-screen lists, and error lines can be queued for the background error report.
///
/// Values registered as secrets (the identifiers and keys of the configuration file) are
/// replaced by "***" in every line before it goes anywhere; a report also names the data
/// folder only as "<data>". Safe to call from any thread.
class LoggerHelper {
public:
    static constexpr std::size_t kMaxShownLines = 2000;
    /// Secrets shorter than this are not masked: masking "1" would garble every line.
    static constexpr std::size_t kMinSecretLength = 4;
    /// Lines held while the secrets are not known yet; later ones are counted and dropped.
    static constexpr std::size_t kMaxHeldLines = 1000;

    static LogLevel CurrentLogLevels();
    static void SetCurrentLogLevels(LogLevel mask);
    static void SetDebugFilterStr(std::string filter);
    static bool ShowLogLocal();
    static void SetShowLogLocal(bool on);

    static void Debug(std::string_view message, bool isShowStack = false,
                      std::source_location where = std::source_location::current());
    static void Debug(std::string_view filter, std::string_view message, bool isShowStack,
                      std::source_location where = std::source_location::current());
    /// The first Debug, with the caller's source file and function in front of the message.
    static void DebugStackFrame(std::string_view message,
                                std::source_location where = std::source_location::current());
    static void Info(std::string_view message, bool isShowStack = false,
                     std::source_location where = std::source_location::current());
    static void Warning(std::string_view message, bool isShowStack = false,
                        std::source_location where = std::source_location::current());
    static void Error(std::string_view message, bool isShowStack = false,
                      std::source_location where = std::source_location::current());
    static void Except(const std::exception& ex, std::string_view message = {});
    static void Critical(std::string_view message, bool isShowStack = false,
                         std::source_location where = std::source_location::current());
    /// The critical line at debug level, never reported.
    static void Critical2(std::string_view message);
    static void Log(std::string_view message, LogLevel level, bool writeEditorLog = true);
    /// A line of the platform's own log: errors, warnings, exceptions and asserts are written
    /// (never echoed back to the platform log) as " [SYS_LEVEL]: message", then the stack on
    /// the next line; errors and exceptions are also reported. Plain lines are ignored, and so
    /// are this logger's own echoes.
    static void ProcessExceptionReport(std::string_view message, std::string_view stackTrace,
                                       LogType type);
    /// Hands every later line of the platform's log to ProcessExceptionReport (or stops it).
    static void ListenToPlatformLog(bool on);

    /// Masks these values in every later line (empty and short values are ignored), the
    /// longest first; lines held until now are written, masked.
    static void SetSecrets(std::vector<std::string> secrets);
    /// Holds every line (file, echo, mirror and report) until SetSecrets (or Release), so that
    /// lines logged before the configuration is read are masked too. Each keeps its time.
    static void HoldUntilSecrets();
    static std::string Redact(std::string text);

    /// Called with every written line.
    static void SetOnLog(std::function<void(const std::string&, LogLevel)> onLog);
    static std::vector<std::string> localShowLog();
    static std::vector<std::string> localShowLog_normal();
    static std::vector<std::string> localShowLog_error();
    /// Lines mirrored so far (the lists hold the newest of them): a view redraws when it grows.
    static std::uint64_t MirroredLines();

    /// Where the writer puts its files (the app's data folder unless set); without a folder
    /// no file is written.
    static void SetDataFolder(std::filesystem::path folder);
    /// The clock of the time stamps and the day of the file (the device's clock by default).
    static void SetClock(std::function<Engine::LocalDateTime()> clock);
    /// The current log file, empty before the writer exists.
    static std::filesystem::path LogFile();

    /// Starts the error report towards the address (nothing when it is empty or refused).
    /// Fields left empty are read from the device.
    static void StartPostError(ErrorReporter::Settings settings, ErrorReporter::Fields fields = {});
    /// Stops the report thread (a post in flight is cancelled); queued reports are dropped.
    static void Dispose();
    /// Starts the queue of report data (bounded, the oldest dropped when full). Its thread
    /// takes each message off and drops it: no collector takes report data yet.
    static void StartPostReportData(std::size_t capacity = 64);
    /// Queues a message, masked like every line; nothing before StartPostReportData.
    static void reportData(std::string_view message);
    static const ReportQueue* ReportDataQueue();
    /// Closes the log files (everything written so far is on disk) and stops the report-data
    /// thread. A later line opens today's file again, without pruning a second time.
    static void Release();
    /// Records the calling thread as the main thread.
    static void Start();
    static bool IsMainThread();
    static const ErrorReporter* Reporter();
    static void SetContextInfo(std::string info);
    static std::string GetInfo();

private:
    static void Write(std::string_view tag, std::string_view text, LogLevel level, bool report,
                      bool echo = true);
};

}  // namespace Support
