#include "support/LoggerHelper.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/ClassState.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "support/LogWriter.h"

namespace Support {

// Names single levels only: a combined mask such as DEBUG | INFO, value 3, gives an empty string.
const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::NONE:
            return "NONE";
        case LogLevel::DEBUG:
            return "DEBUG";
        case LogLevel::INFO:
            return "INFO";
        case LogLevel::WARNING:
            return "WARNING";
        case LogLevel::ERROR:
            return "ERROR";
        case LogLevel::EXCEPT:
            return "EXCEPT";
        case LogLevel::CRITICAL:
            return "CRITICAL";
    }
    return "";
}

namespace {

Engine::LocalDateTime DeviceNow() {
    return Engine::GetDevice().Now();
}

struct State final : Engine::ClassState {
    std::recursive_mutex lock;
    LogLevel levels = LogLevelMask(63);
    std::string debugFilter;
    std::uint64_t index = 0;
    bool showLocal = false;
    std::filesystem::path dataFolder;
    bool writerTried = false;
    std::unique_ptr<LogWriter> writer;
    std::function<Engine::LocalDateTime()> clock = DeviceNow;
    std::function<void(const std::string&, LogLevel)> onLog;
    std::vector<std::string> secrets;
    std::deque<std::string> shown, shownNormal, shownError;
    std::uint64_t mirrored = 0;
    std::string contextInfo;
    std::unique_ptr<ErrorReporter> reporter;
    std::unique_ptr<ReportQueue> reportData;
    bool pruned = false;
    bool listening = false;
    std::thread::id mainThread;
    // Lines waiting for the secrets, in order, each stamped when it was logged.
    struct Held {
        std::string stamp;
        std::string message;
        LogLevel level;
        bool echo;
        bool report;
    };
    bool holding = false;
    std::vector<Held> held;
    std::size_t heldDropped = 0;

    void Reset() override {
        std::unique_ptr<ErrorReporter> stopping;
        std::unique_ptr<ReportQueue> stoppingData;
        {
            std::lock_guard guard(lock);
            stopping = std::move(reporter);
            stoppingData = std::move(reportData);
            if (listening)
                Engine::Log::SetTap(nullptr);
            listening = false;
            pruned = false;
            mainThread = {};
            levels = LogLevelMask(63);
            debugFilter.clear();
            index = 0;
            showLocal = false;
            dataFolder.clear();
            writerTried = false;
            writer.reset();
            clock = DeviceNow;
            onLog = nullptr;
            secrets.clear();
            shown.clear();
            shownNormal.clear();
            shownError.clear();
            mirrored = 0;
            contextInfo.clear();
            holding = false;
            held.clear();
            heldDropped = 0;
        }
    }
};

State& S() {
    static State state;
    return state;
}

// Set while this logger echoes a line to the platform log, so the echo does not come back
// through ProcessExceptionReport as a second line (and a second report).
thread_local bool echoing = false;

std::string TimeStamp(const Engine::LocalDateTime& t) {
    const std::int64_t ticks = t.LocalTicks();
    // The ticks left within the second, divided by 10000, are the milliseconds: 1230000 gives 123.
    const int millis = static_cast<int>((ticks % Engine::LocalDateTime::kTicksPerSecond) / 10000);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d,%03d", t.Year(), t.Month(),
                  t.Day(), t.Hour(), t.Minute(), t.Second(), millis);
    return text;
}

void Trim(std::deque<std::string>& lines) {
    while (lines.size() > LoggerHelper::kMaxShownLines)
        lines.pop_front();
}

// Goes in front of the message. The location is that of the logging call, because the public
// methods take it as a default argument evaluated at the call site.
std::string Caller(bool show, const std::source_location& where) {
    return show ? std::string(where.function_name()) + "(): " : std::string();
}

// Goes after the message, on a line of its own, such as "  at a.cpp:12".
std::string Stack(bool show, const std::source_location& where) {
    return show ? "\n  at " + std::string(where.file_name()) + ":" + std::to_string(where.line())
                : std::string();
}

}  // namespace

LogLevel LoggerHelper::CurrentLogLevels() {
    std::lock_guard guard(S().lock);
    return S().levels;
}

void LoggerHelper::SetCurrentLogLevels(LogLevel mask) {
    std::lock_guard guard(S().lock);
    S().levels = mask;
}

void LoggerHelper::SetDebugFilterStr(std::string filter) {
    std::lock_guard guard(S().lock);
    S().debugFilter = std::move(filter);
}

bool LoggerHelper::ShowLogLocal() {
    std::lock_guard guard(S().lock);
    return S().showLocal;
}

void LoggerHelper::SetShowLogLocal(bool on) {
    std::lock_guard guard(S().lock);
    S().showLocal = on;
}

// A message without a filter name is silenced as soon as any debug filter is set. The lock is held
// from the numbering to the output, so index numbers reach the file in order, and a suppressed
// message uses up no number.
void LoggerHelper::Debug(std::string_view message, bool isShowStack, std::source_location where) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (!HasLevel(s.levels, LogLevel::DEBUG) || !s.debugFilter.empty())
        return;
    Write(
        " [DEBUG]: ",
        Caller(isShowStack, where) + std::string(message) + " Index = " + std::to_string(++s.index),
        LogLevel::DEBUG, false);
}

// With no filter set every name passes; with "net" set only the exact name "net" does. These lines
// carry no index.
void LoggerHelper::Debug(std::string_view filter, std::string_view message, bool isShowStack,
                         std::source_location where) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (!HasLevel(s.levels, LogLevel::DEBUG) || (!s.debugFilter.empty() && s.debugFilter != filter))
        return;
    Write(" [DEBUG]: ", Caller(isShowStack, where) + std::string(message), LogLevel::DEBUG, false);
}

void LoggerHelper::DebugStackFrame(std::string_view message, std::source_location where) {
    State& s = S();
    std::lock_guard guard(s.lock);
    if (!HasLevel(s.levels, LogLevel::DEBUG) || !s.debugFilter.empty())
        return;
    // Only the file name is kept, so "src/a/b.cpp" is shown as "b.cpp".
    const std::string file = std::filesystem::path(where.file_name()).filename().string();
    Write(" [DEBUG]: ",
          file + "." + where.function_name() + "(): " + " " + std::string(message) +
              " Index = " + std::to_string(++s.index),
          LogLevel::DEBUG, false);
}

void LoggerHelper::Info(std::string_view message, bool isShowStack, std::source_location where) {
    // The mask is read under the lock, which is released before Write takes it again. A change of
    // mask in between does not stop this line.
    if (HasLevel(CurrentLogLevels(), LogLevel::INFO))
        Write(" [INFO]: ", Caller(isShowStack, where) + std::string(message), LogLevel::INFO,
              false);
}

void LoggerHelper::Warning(std::string_view message, bool isShowStack, std::source_location where) {
    if (HasLevel(CurrentLogLevels(), LogLevel::WARNING))
        Write(" [WARNING]: ", Caller(isShowStack, where) + std::string(message), LogLevel::WARNING,
              false);
}

void LoggerHelper::Error(std::string_view message, bool isShowStack, std::source_location where) {
    if (HasLevel(CurrentLogLevels(), LogLevel::ERROR))
        Write(" [ERROR]: ", std::string(message) + Stack(isShowStack, where), LogLevel::ERROR,
              true);
}

void LoggerHelper::Except(const std::exception& ex, std::string_view message) {
    if (!HasLevel(CurrentLogLevels(), LogLevel::EXCEPT))
        return;
    // The caller's message comes first and the exception text follows on the next line; without a
    // message the exception text stands alone.
    std::string text = message.empty() ? std::string() : std::string(message) + "\n";
    text += ex.what();
    Write(" [EXCEPT]: ", text, LogLevel::CRITICAL, false);
}

void LoggerHelper::Critical(std::string_view message, bool isShowStack,
                            std::source_location where) {
    if (HasLevel(CurrentLogLevels(), LogLevel::CRITICAL))
        Write(" [CRITICAL]: ", std::string(message) + Stack(isShowStack, where), LogLevel::CRITICAL,
              true);
}

// The CRITICAL bit decides whether the line is written, but it travels on as DEBUG, so the
// platform echo is a debug line and the callback receives DEBUG.
void LoggerHelper::Critical2(std::string_view message) {
    if (HasLevel(CurrentLogLevels(), LogLevel::CRITICAL))
        Write(" [CRITICAL]: ", std::string(message), LogLevel::DEBUG, false);
}

namespace {

// The text as it may leave the device: secrets masked, and the data folder (whose path holds
// the package id on a phone) named only as "<data>".
std::string ForReport(State& s, std::string text) {
    text = LoggerHelper::Redact(std::move(text));
    const std::filesystem::path folder =
        s.dataFolder.empty() ? Engine::DataFolder::Get() : s.dataFolder;
    const std::string path = folder.string();
    if (path.empty())
        return text;
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 6)) {
        text.replace(at, path.size(), "<data>");
    }
    return text;
}

void Emit(State& s, const std::string& stamp, const std::string& message, LogLevel level,
          bool writeEditorLog, bool report) {
    const std::string masked = LoggerHelper::Redact(message);
    const std::string line = stamp + masked;
    if (s.writer)
        s.writer->Write(line);
    if (writeEditorLog) {
        echoing = true;
        switch (level) {
            case LogLevel::DEBUG:
                Engine::Log::Debug(line);
                break;
            case LogLevel::INFO:
                Engine::Log::Info(line);
                break;
            case LogLevel::WARNING:
                Engine::Log::Warning(line);
                break;
            default:
                Engine::Log::Error(line);
                break;
        }
        echoing = false;
    }
    if (s.onLog)
        s.onLog(line, level);
    if (report && s.reporter)
        s.reporter->Queue(ForReport(s, s.contextInfo), ForReport(s, masked));
    if (!s.showLocal || level == LogLevel::WARNING)
        return;
    ++s.mirrored;
    if (level == LogLevel::ERROR) {
        const std::string wrapped = "[ff0000]" + line + "[-]";
        s.shown.push_back(wrapped);
        s.shownError.push_back(wrapped);
        Trim(s.shownError);
    } else {
        s.shown.push_back(line);
        s.shownNormal.push_back(line);
        Trim(s.shownNormal);
    }
    Trim(s.shown);
}

void Deliver(State& s, std::string message, LogLevel level, bool writeEditorLog, bool report) {
    const std::filesystem::path folder =
        s.dataFolder.empty() ? Engine::DataFolder::Get() : s.dataFolder;
    if (!s.writerTried && !folder.empty()) {
        s.writerTried = true;
        s.writer = std::make_unique<LogWriter>(folder, s.clock, !s.pruned);
        s.pruned = true;
        if (s.writer->Error() != "success")
            s.contextInfo = s.writer->Error();
        s.writer->Write(TimeStamp(s.clock()) + " [DEBUG]: start.....");
    }
    std::string stamp = TimeStamp(s.clock());
    if (!s.holding) {
        Emit(s, stamp, message, level, writeEditorLog, report);
        return;
    }
    if (s.held.size() < LoggerHelper::kMaxHeldLines)
        s.held.push_back({std::move(stamp), std::move(message), level, writeEditorLog, report});
    else
        ++s.heldDropped;
}

// Writes the held lines, masked with the secrets known now.
void LetHeldGo(State& s) {
    if (!s.holding)
        return;
    s.holding = false;
    std::vector<State::Held> held = std::move(s.held);
    s.held.clear();
    for (const State::Held& h : held)
        Emit(s, h.stamp, h.message, h.level, h.echo, h.report);
    if (s.heldDropped > 0) {
        Emit(s, TimeStamp(s.clock()),
             " [WARNING]: " + std::to_string(s.heldDropped) +
                 " lines logged before the configuration was read were dropped",
             LogLevel::WARNING, true, false);
        s.heldDropped = 0;
    }
}

}  // namespace

void LoggerHelper::Write(std::string_view tag, std::string_view text, LogLevel level, bool report,
                         bool echo) {
    State& s = S();
    std::lock_guard guard(s.lock);
    Deliver(s, std::string(tag) + std::string(text), level, echo, report);
}

void LoggerHelper::Log(std::string_view message, LogLevel level, bool writeEditorLog) {
    State& s = S();
    std::lock_guard guard(s.lock);
    Deliver(s, std::string(message), level, writeEditorLog, false);
}

void LoggerHelper::HoldUntilSecrets() {
    std::lock_guard guard(S().lock);
    S().holding = true;
}

void LoggerHelper::ProcessExceptionReport(std::string_view message, std::string_view stackTrace,
                                          LogType type) {
    if (echoing)
        return;
    LogLevel level = LogLevel::NONE;
    switch (type) {
        case LogType::Error:
            level = LogLevel::ERROR;
            break;
        case LogType::Warning:
            level = LogLevel::WARNING;
            break;
        case LogType::Exception:
            level = LogLevel::EXCEPT;
            break;
        case LogType::Assert:
            // An assert passes only with the DEBUG bit, is tagged [SYS_DEBUG] and is not reported.
            level = LogLevel::DEBUG;
            break;
        case LogType::Log:
            return;
    }
    // The mapped level is tested, not the platform's kind: with the EXCEPT bit off, exceptions are
    // neither written nor reported.
    if (!HasLevel(CurrentLogLevels(), level))
        return;
    std::string text(message);
    // Without a stack the line ends with the message, not with an empty line.
    if (!stackTrace.empty())
        text += "\n" + std::string(stackTrace);
    const bool report = level == LogLevel::EXCEPT || level == LogLevel::ERROR;
    // No echo, since the line already stands in the platform log.
    Write(std::string(" [SYS_") + LogLevelName(level) + "]: ", text, level, report, false);
}

void LoggerHelper::ListenToPlatformLog(bool on) {
    std::lock_guard guard(S().lock);
    S().listening = on;
    if (!on) {
        Engine::Log::SetTap(nullptr);
        return;
    }
    Engine::Log::SetTap([](const Engine::Log::Entry& e) {
        LogType type = LogType::Log;
        // Tested before the level, so an entry flagged as an exception counts as one whatever its
        // level. Entries that match none of the three tests stay Log and are ignored later.
        if (e.exception)
            type = LogType::Exception;
        else if (e.level == Engine::LogLevel::Error)
            type = LogType::Error;
        else if (e.level == Engine::LogLevel::Warning)
            type = LogType::Warning;
        // The entry's source position takes the place of the stack trace.
        ProcessExceptionReport(e.message, e.where, type);
    });
}

void LoggerHelper::SetSecrets(std::vector<std::string> secrets) {
    std::lock_guard guard(S().lock);
    S().secrets.clear();
    for (std::string& v : secrets) {
        if (v.size() >= kMinSecretLength && v.find_first_not_of(' ') != std::string::npos)
            S().secrets.push_back(std::move(v));
    }
    // The longest first: a secret that begins another would leave the longer one's tail.
    std::stable_sort(
        S().secrets.begin(), S().secrets.end(),
        [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    LetHeldGo(S());
}

// Each hit is replaced in place and the search resumes behind the three stars. With the secret
// "abcd", "x abcd abcd" becomes "x *** abcd" after the hit at 2; the search goes on from 5, finds
// 6 and leaves "x *** ***".
std::string LoggerHelper::Redact(std::string text) {
    std::lock_guard guard(S().lock);
    for (const std::string& secret : S().secrets) {
        for (std::size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + 3)) {
            text.replace(at, secret.size(), "***");
        }
    }
    return text;
}

void LoggerHelper::SetOnLog(std::function<void(const std::string&, LogLevel)> onLog) {
    std::lock_guard guard(S().lock);
    S().onLog = std::move(onLog);
}

// Returns a copy, so a view can walk the lines without the lock while others keep logging.
std::vector<std::string> LoggerHelper::localShowLog() {
    std::lock_guard guard(S().lock);
    return {S().shown.begin(), S().shown.end()};
}

std::uint64_t LoggerHelper::MirroredLines() {
    std::lock_guard guard(S().lock);
    return S().mirrored;
}

std::vector<std::string> LoggerHelper::localShowLog_normal() {
    std::lock_guard guard(S().lock);
    return {S().shownNormal.begin(), S().shownNormal.end()};
}

std::vector<std::string> LoggerHelper::localShowLog_error() {
    std::lock_guard guard(S().lock);
    return {S().shownError.begin(), S().shownError.end()};
}

// Dropping the writer closes its files; the next line opens new ones in the new folder. If pruning
// has already run, the new folder is not pruned.
void LoggerHelper::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard guard(S().lock);
    S().dataFolder = std::move(folder);
    S().writerTried = false;
    S().writer.reset();
}

void LoggerHelper::SetClock(std::function<Engine::LocalDateTime()> clock) {
    std::lock_guard guard(S().lock);
    // An empty function restores the device clock. The writer was given the earlier clock, so it
    // must be dropped too, or the day of the file and the time stamps would follow different
    // clocks.
    S().clock = clock ? std::move(clock) : DeviceNow;
    S().writerTried = false;
    S().writer.reset();
}

std::filesystem::path LoggerHelper::LogFile() {
    std::lock_guard guard(S().lock);
    return S().writer ? S().writer->CurrentLogFile() : std::filesystem::path();
}

// Fills the empty fields, builds the new reporter outside the lock and then swaps it in. The
// identifiers are masked with the secrets known now, so SetSecrets has to come first.
void LoggerHelper::StartPostError(ErrorReporter::Settings settings, ErrorReporter::Fields fields) {
    Engine::Device& device = Engine::GetDevice();
    if (fields.appVer.empty())
        fields.appVer = device.AppVersion();
    if (fields.operatingSystem.empty())
        fields.operatingSystem = device.OperatingSystem();
    if (fields.deviceModel.empty())
        fields.deviceModel = "desktop";
    // Identifiers go out masked like every other text of a report.
    fields.ptid = Redact(std::move(fields.ptid));
    fields.userid = Redact(std::move(fields.userid));
    auto reporter = std::make_unique<ErrorReporter>(std::move(settings), std::move(fields));
    // Outlives the locked block, so the previous reporter is destroyed without holding the lock.
    std::unique_ptr<ErrorReporter> old;
    {
        std::lock_guard guard(S().lock);
        old = std::move(S().reporter);
        // The old reporter is gone either way: if the new one is not running, none is installed
        // and error lines are no longer queued.
        if (reporter->IsRunning())
            S().reporter = std::move(reporter);
    }
}

void LoggerHelper::Dispose() {
    // Moved out under the lock and destroyed after it, as in Reset, so stopping does not hold up
    // threads that are logging.
    std::unique_ptr<ErrorReporter> stopping;
    {
        std::lock_guard guard(S().lock);
        stopping = std::move(S().reporter);
    }
}

void LoggerHelper::StartPostReportData(std::size_t capacity) {
    std::unique_ptr<ReportQueue> old;
    {
        std::lock_guard guard(S().lock);
        old = std::move(S().reportData);
        // With no consumer the thread only takes texts off and counts them. A previous queue is
        // stopped when old goes out of scope, after the lock is released.
        S().reportData = std::make_unique<ReportQueue>(capacity, nullptr);
    }
}

void LoggerHelper::reportData(std::string_view message) {
    std::lock_guard guard(S().lock);
    if (S().reportData)
        S().reportData->Push(Redact(std::string(message)));
}

// The lock covers only the reading of the pointer. The queue stays owned here, and the pointer
// dangles after StartPostReportData, Release or Reset.
const ReportQueue* LoggerHelper::ReportDataQueue() {
    std::lock_guard guard(S().lock);
    return S().reportData.get();
}

void LoggerHelper::Release() {
    std::unique_ptr<ReportQueue> stopping;
    {
        std::lock_guard guard(S().lock);
        stopping = std::move(S().reportData);
        // Nothing logged is lost at quit, though the configuration was never read.
        LetHeldGo(S());
        S().writer.reset();  // flushes and closes both files
        S().writerTried = false;
    }
}

void LoggerHelper::Start() {
    std::lock_guard guard(S().lock);
    S().mainThread = std::this_thread::get_id();
}

bool LoggerHelper::IsMainThread() {
    std::lock_guard guard(S().lock);
    // Before Start the stored id is the default one, which matches no running thread, so the
    // answer is false everywhere.
    return S().mainThread == std::this_thread::get_id();
}

// Not owned by the caller: the pointer is good only until StartPostError, Dispose or Reset.
const ErrorReporter* LoggerHelper::Reporter() {
    std::lock_guard guard(S().lock);
    return S().reporter.get();
}

void LoggerHelper::SetContextInfo(std::string info) {
    std::lock_guard guard(S().lock);
    S().contextInfo = std::move(info);
}

std::string LoggerHelper::GetInfo() {
    std::lock_guard guard(S().lock);
    // The result has two parts around a comma, the log folder and the writer's status; without a
    // writer both are empty.
    if (!S().writer)
        return ",";
    return S().writer->LogPath().string() + "," + S().writer->Error();
}

}  // namespace Support
