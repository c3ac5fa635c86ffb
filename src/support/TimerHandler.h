#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace Support {

/// What names a callback: the object it belongs to and its method name. Two handlers with the
/// same identity are the same callback, so a queue keyed by it holds one timer per callback and
/// can cancel it by naming it again.
struct TimerKey {
    const void* target = nullptr;
    std::string method;

    bool operator==(const TimerKey&) const = default;
};

struct TimerKeyHash {
    std::size_t operator()(const TimerKey& k) const noexcept {
        return std::hash<const void*>{}(k.target) ^ (std::hash<std::string>{}(k.method) << 1);
    }
};

/// A callback with its identity. An empty `call` is a callback that does nothing.
template <class... Args>
struct TimerHandler {
    TimerKey key;
    std::function<void(Args...)> call;

    TimerHandler() = default;
    TimerHandler(const void* target, std::string method, std::function<void(Args...)> fn)
        : key{target, std::move(method)}, call(std::move(fn)) {}
};

}  // namespace Support

template <>
struct std::hash<Support::TimerKey> : Support::TimerKeyHash {};
