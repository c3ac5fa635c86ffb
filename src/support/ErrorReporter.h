#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/ReportQueue.h"

namespace Support {

/// Posts queued error lines to a collection endpoint on a background thread, one form-encoded
/// POST per line (libcurl, certificate checks on, a time-out, no redirects). Queueing never
/// waits: when the queue is full the oldest report is dropped. Only https: addresses are
/// accepted, and plain http: on the loopback host (a local collector); never user info.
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
    /// How often a post in flight looks whether it should give up (stopping the reporter).
    static constexpr long kCancelCheckMs = 50;

    /// Starts the posting thread; an address that is not accepted starts nothing.
    ErrorReporter(Settings settings, Fields fields);
    /// Stops the thread within kCancelCheckMs or so, cancelling a post in flight; reports
    /// still queued are dropped.
    ~ErrorReporter();
    ErrorReporter(const ErrorReporter&) = delete;
    ErrorReporter& operator=(const ErrorReporter&) = delete;

    bool IsRunning() const { return queue_ != nullptr; }
    void Queue(std::string_view contextInfo, std::string_view line);

    std::size_t Pending() const { return queue_ ? queue_->Pending() : 0; }
    std::size_t Dropped() const { return queue_ ? queue_->Dropped() : 0; }
    /// Posts attempted (answered or failed).
    std::size_t Attempted() const { return queue_ ? queue_->Taken() : 0; }

    /// The scheme and host of an address; nullopt for anything but a plain http: or https:
    /// address (user info, blanks, back slashes, a bad port or host are refused).
    struct Address {
        std::string scheme;
        std::string host;
    };
    static std::optional<Address> ParseUrl(std::string_view url);
    /// https: to any host, http: only to the loopback host. The reporter also has curl parse
    /// the address and starts only when curl finds the same scheme and host and no user info.
    static bool IsAcceptedUrl(std::string_view url);
    /// Form escaping: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string Escape(std::string_view text);
    static std::string BuildBody(const Fields& fields, std::string_view contextInfo,
                                 std::string_view line);

private:
    void Post(const std::string& body);

    Settings settings_;
    Fields fields_;
    void* curl_ = nullptr;
    void* multi_ = nullptr;
    void* url_ = nullptr;  // the address as curl parsed and the reporter checked it
    std::unique_ptr<ReportQueue> queue_;
};

}  // namespace Support
