#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The debug log. Every diagnostic line of the game goes through here; the sink can be replaced
/// (the desktop build writes to standard error, tests capture lines with LogCapture).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    /// An exception that was caught and ended what threw it: an error line to the sink, and
    /// marked as an exception (with where it happened) for the tap.
    static void Exception(std::string_view message, std::string_view where = {});

    /// One line as the tap sees it.
    struct Entry {
        LogLevel level;
        std::string_view message;
        std::string_view where;
        bool exception;
    };
    /// Sees every line (whatever the minimum level, also under a LogCapture) before the sink;
    /// lines the tap itself writes do not come back to it. An empty function removes it.
    using Tap = std::function<void(const Entry&)>;
    static void SetTap(Tap tap);

    /// Lines below this level are dropped (the default sink shows Info and above).
    static void SetMinimumLevel(LogLevel level);
    /// Replaces the sink; an empty function restores the standard-error sink.
    static void SetSink(Sink sink);
    static const char* LevelName(LogLevel level);

private:
    static void ToSink(LogLevel level, std::string_view message);
};

/// Collects every log line written while it lives (for tests), then restores the previous sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// True when some line at the given level or above contains the text.
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<Line> lines_;
    LogCapture* previous_ = nullptr;
};

}  // namespace Engine
