#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Support {

/// Posts queued error lines to a collection endpoint on a background thread, one form-encoded
/// POST per line (libcurl, certificate checks on, a time-out, no redirects). Queueing never
/// waits: when the queue is full the oldest report is dropped. Only https: addresses are
/// accepted, and plain http: on the loopback host (a local collector).
class ErrorReporter {
public:
    struct Settings {
        std::string url;
        long timeoutMs = 10000;
        std::size_t capacity = 64;
    };
    /// The fixed fields of every report (escaped when the body is built).
    struct Fields {
        std::string ptid;
        std::string appVer;
        std::string deviceModel;
        std::string operatingSystem;
        std::string graphicsDeviceName;
        int systemMemorySize = 0;
        std::string userid;
    };

    /// Starts the posting thread; an address that is not accepted starts nothing.
    ErrorReporter(Settings settings, Fields fields);
    /// Stops the thread, cancelling a post in flight.
    ~ErrorReporter();
    ErrorReporter(const ErrorReporter&) = delete;
    ErrorReporter& operator=(const ErrorReporter&) = delete;

    bool IsRunning() const { return thread_.joinable(); }
    void Queue(std::string contextInfo, std::string line);

    std::size_t Pending() const;
    std::size_t Dropped() const { return dropped_; }
    /// Posts attempted (answered or failed).
    std::size_t Attempted() const { return attempted_; }

    static bool IsAcceptedUrl(std::string_view url);
    /// Form escaping: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string Escape(std::string_view text);
    static std::string BuildBody(const Fields& fields, std::string_view contextInfo,
                                 std::string_view line);

private:
    struct Item {
        std::string context;
        std::string line;
    };
    void Run();
    void Post(void* curl, const std::string& body);

    Settings settings_;
    Fields fields_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> dropped_{0};
    std::atomic<std::size_t> attempted_{0};
    std::thread thread_;
};

}  // namespace Support
