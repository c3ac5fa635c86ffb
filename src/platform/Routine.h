#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

class Scene;

/// Identifies a started routine; empty when StartRoutine refused to start one.
struct RoutineHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;
};

/// A timed routine: a C++20 coroutine that waits in game time.
///
///     Routine Blink() {
///         co_await WaitSeconds(0.03f);   // resumes in the first frame at least 0.03 s later
///         co_await NextFrame();          // resumes in the next frame, after the updates
///         co_await EndOfFrame();         // resumes at the end of this frame, before destroys
///         co_await Other();              // runs Other to its end, then carries on
///     }
///
/// A Routine does nothing until a component starts it (Component::StartRoutine), or until
/// another routine awaits it. It then runs at once up to its first wait. A routine belongs to
/// the component that started it: it stops when that component's object is hidden and ends
/// when the component is destroyed; nested routines stop and end with it. An exception that
/// escapes a routine is logged as an error and ends that routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Scene* scene = nullptr;
        std::uint32_t record = UINT32_MAX;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    /// Awaiting a routine from another one runs it as part of the awaiting routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// Waits until at least `seconds` of game time have passed (at least until the next frame).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the end of the current frame (after updates, delayed calls and routines, before
/// deferred destroys and drawing).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
