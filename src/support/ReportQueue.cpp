/*
 * Passes texts from any number of pushing threads to one worker through a locked deque, with a
 * condition variable signalling new text or the stop.
 */
#include "support/ReportQueue.h"

namespace Support {

ReportQueue::ReportQueue(std::size_t capacity, Consume consume)
    : capacity_(capacity == 0 ? 1 : capacity), consume_(std::move(consume)) {
    thread_ = std::thread([this] { Run(); });
}

void ReportQueue::Push(std::string text) {
    {
        std::lock_guard lock(lock_);
        if (stop_)
            return;
        // With capacity 2 and a, b queued, pushing c leaves b, c and adds one to dropped_.
        if (queue_.size() >= capacity_) {
            queue_.pop_front();
            ++dropped_;
        }
        queue_.push_back(std::move(text));
    }
    wake_.notify_one();
}

void ReportQueue::Stop() {
    {
        std::lock_guard lock(lock_);
        // Set under the lock, so the worker cannot miss it between testing the condition and going
        // to sleep.
        stop_ = true;
        dropped_ += queue_.size();
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

std::size_t ReportQueue::Pending() const {
    std::lock_guard lock(lock_);
    return queue_.size();
}

void ReportQueue::Run() {
    for (;;) {
        std::string text;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_)
                return;
            text = std::move(queue_.front());
            queue_.pop_front();
        }
        // Called without the lock, so a slow consumer does not block Push.
        if (consume_)
            consume_(text);
        ++taken_;
    }
}

}  // namespace Support
