#include "platform/Log.h"

#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    LogCapture* capture = nullptr;
    Log::Tap tap;
};

LogState& State() {
    static LogState state;
    return state;
}

// Set while the tap runs on this thread, so a line it writes does not loop back into it.
thread_local bool inTap = false;

void ToTap(const Log::Entry& entry) {
    const Log::Tap& tap = State().tap;
    if (!tap || inTap)
        return;
    inTap = true;
    tap(entry);
    inTap = false;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    ToTap({level, message, {}, false});
    ToSink(level, message);
}

void Log::ToSink(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (s.capture != nullptr) {
        // A capture sees every level, so tests can check debug lines too.
        s.capture->lines_.push_back({level, std::string(message)});
        return;
    }
    if (level < s.minimum)
        return;
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::Exception(std::string_view message, std::string_view where) {
    ToTap({LogLevel::Error, message, where, true});
    ToSink(LogLevel::Error, message);
}

void Log::SetTap(Tap tap) {
    State().tap = std::move(tap);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

LogCapture::LogCapture() : previous_(State().capture) {
    State().capture = this;
}
LogCapture::~LogCapture() {
    State().capture = previous_;
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    for (const Line& line : lines_) {
        if (line.level >= atLeast && line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace Engine
