#include "platform/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    LogCapture* capture = nullptr;
    // Lines come from any thread; the tap is swapped under the lock and called outside it.
    std::mutex tapLock;
    std::shared_ptr<const Log::Tap> tap;
};

LogState& State() {
    static LogState state;
    return state;
}

// Set while the tap runs on this thread, so a line it writes does not loop back into it.
thread_local bool inTap = false;

void ToTap(const Log::Entry& entry) {
    if (inTap)
        return;
    std::shared_ptr<const Log::Tap> tap;
    {
        std::lock_guard lock(State().tapLock);
        tap = State().tap;
    }
    if (!tap)
        return;
    inTap = true;
    (*tap)(entry);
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
    auto shared = tap ? std::make_shared<const Tap>(std::move(tap)) : nullptr;
    std::lock_guard lock(State().tapLock);
    State().tap = std::move(shared);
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
