#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "platform/ClassState.h"

namespace Engine {

/// Identifies one attached handler; 0 is never handed out.
using EventToken = std::uint64_t;

/// A class-level multicast event, raised synchronously on the game thread.
///
/// Handlers run in attach order. A handler may attach or detach handlers (itself included)
/// while the event is being raised: a handler attached during a raise is first called by the
/// next raise, a handler detached during a raise is not called again, not even later in the
/// same raise. Raising with no handlers does nothing. ClassState::ResetAll() drops every handler.
template <class... Args>
class Event final : public ClassState {
public:
    using Handler = std::function<void(Args...)>;

    /// Attaches a handler; `owner` lets a component detach all of its handlers at once.
    EventToken Attach(Handler handler, const void* owner = nullptr) {
        const EventToken token = ++lastToken_;
        handlers_.push_back({token, owner, std::move(handler)});
        return token;
    }

    void Detach(EventToken token) {
        for (Entry& e : handlers_) {
            if (e.token == token)
                Drop(e);
        }
        Compact();
    }

    void DetachOwner(const void* owner) {
        if (owner == nullptr)
            return;
        for (Entry& e : handlers_) {
            if (e.owner == owner)
                Drop(e);
        }
        Compact();
    }

    void Raise(Args... args) {
        if (handlers_.empty())
            return;
        ++depth_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].token == 0)
                continue;
            // A deque keeps the running handler in place when another one is attached.
            handlers_[i].handler(args...);
        }
        --depth_;
        Compact();
    }

    bool HasListeners() const {
        for (const Entry& e : handlers_) {
            if (e.token != 0)
                return true;
        }
        return false;
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Entry& e : handlers_)
            n += e.token != 0 ? 1 : 0;
        return n;
    }

protected:
    void Reset() override {
        handlers_.clear();
        dirty_ = false;
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        Handler handler;
    };

    void Drop(Entry& e) {
        e.token = 0;
        e.owner = nullptr;
        dirty_ = true;
    }

    void Compact() {
        if (depth_ > 0 || !dirty_)
            return;
        std::erase_if(handlers_, [](const Entry& e) { return e.token == 0; });
        dirty_ = false;
    }

    std::deque<Entry> handlers_;
    EventToken lastToken_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace Engine
