#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Support {

/// A bounded queue of texts drained, one at a time, by a thread of its own. Pushing never
/// waits: when the queue is full the oldest text is dropped, so a dead collector can neither
/// block the game nor grow the memory. Stopping wakes the thread, drops what is still queued
/// and joins; a consumer that can wait long (a post) should watch Stopping() and give up.
class ReportQueue {
public:
    using Consume = std::function<void(const std::string&)>;

    /// Starts the thread; a capacity of 0 counts as 1.
    ReportQueue(std::size_t capacity, Consume consume);
    ~ReportQueue() { Stop(); }
    ReportQueue(const ReportQueue&) = delete;
    ReportQueue& operator=(const ReportQueue&) = delete;

    void Push(std::string text);
    /// Idempotent; returns once the thread has ended.
    void Stop();
    bool Stopping() const { return stop_.load(); }
    const std::atomic<bool>& StopFlag() const { return stop_; }

    std::size_t Pending() const;
    std::size_t Dropped() const { return dropped_; }
    /// Texts the consumer has finished with.
    std::size_t Taken() const { return taken_; }

private:
    void Run();

    std::size_t capacity_;
    Consume consume_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> dropped_{0};
    std::atomic<std::size_t> taken_{0};
    std::thread thread_;
};

}  // namespace Support
