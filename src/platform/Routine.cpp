/*
 * Passes control between nested coroutines through the scene's record: awaiting a child makes it
 * current, finishing restores the parent, and waits store their handle before the scene schedules
 * them.
 */
#include "platform/Routine.h"

#include <cassert>

#include "platform/Scene.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // Rethrowing leaves through the resume call and skips the final awaiter, so no waiting parent
    // is resumed.
    throw;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.scene->routines_[p.record].current = p.continuation;
        return p.continuation;
    }
    // Without a parent the whole routine is over. It is only marked here, and control returns to
    // whoever resumed it.
    if (p.scene != nullptr)
        p.scene->routines_[p.record].finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.scene = parent.promise().scene;
    // Parent and child share one record, so a whole chain waits as one routine.
    child.record = parent.promise().record;
    child.continuation = parent;
    assert(child.scene != nullptr && "a routine must be started by a component");
    child.scene->routines_[child.record].current = handle_;
    return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.scene->routines_[p.record].current = h;
    p.scene->WaitRoutineSeconds(p.record, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.scene->routines_[p.record].current = h;
    p.scene->WaitRoutineNextFrame(p.record);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.scene->routines_[p.record].current = h;
    p.scene->WaitRoutineEndOfFrame(p.record);
}

}  // namespace Engine
