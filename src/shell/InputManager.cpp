/*
 * Keeps a shared open or closed flag and the pointer dispatcher in step, changing both together. A
 * timed close schedules EnableTouch under one fixed name, so at most one reopening is pending.
 */
#include "shell/InputManager.h"

#include "platform/ClassState.h"
#include "platform/Pointer.h"

namespace Tessera {

namespace {

constexpr const char* kReopen = "EnableTouchAfterDelay";

struct GateState final : Engine::ClassState {
    bool isTouchAvailable = true;
    void Reset() override { isTouchAvailable = true; }
};
GateState gate;

}  // namespace

bool InputManager::IsTouchAvailable() {
    return gate.isTouchAvailable;
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    // Read before closing, so the press that shuts the gate still gets true. A refused press does
    // not lengthen the block.
    const bool open = gate.isTouchAvailable;
    if (open && disableOnAvailable)
        DisableTouchForDelay(delay);
    return open;
}

void InputManager::DisableTouchForDelay(float delay) {
    gate.isTouchAvailable = false;
    Engine::PointerInput::SetEnabled(false);
    EnableTouchAfterDelay(delay);
}

void InputManager::EnableTouchAfterDelay(float delay) {
    // Closing for 0.25 s and then, 0.1 s later, for 1 s reopens at 1.1 s; without this cancel the
    // first call would reopen at 0.25 s.
    CancelInvoke(kReopen);
    Invoke(kReopen, delay, [this] { EnableTouch(); });
}

void InputManager::DisableTouch() {
    // Closed until told otherwise: an earlier press's reopening must not open it.
    CancelInvoke(kReopen);
    gate.isTouchAvailable = false;
    Engine::PointerInput::SetEnabled(false);
}

void InputManager::EnableTouch() {
    CancelInvoke(kReopen);
    gate.isTouchAvailable = true;
    Engine::PointerInput::SetEnabled(true);
}

}  // namespace Tessera
