/*
 * Holds one process-wide atomic flag that starts as true; the static methods read and write it
 * from any thread, and Reset() restores true.
 */
#include "platform/NetworkState.h"

#include <atomic>

#include "platform/ClassState.h"

namespace Engine {

namespace {

struct Reachability final : ClassState {
    std::atomic<bool> reachable{true};
    void Reset() override { reachable = true; }
};

Reachability& State() {
    static Reachability state;
    return state;
}

}  // namespace

bool NetworkState::IsReachable() {
    return State().reachable.load();
}

void NetworkState::SetReachable(bool reachable) {
    State().reachable = reachable;
}

}  // namespace Engine
