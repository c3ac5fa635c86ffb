#pragma once

namespace Engine {

/// Whether the device can reach the network, as the phone's connectivity service would say.
/// The desktop is online unless the run was started offline (--offline) or a setting says so.
/// Read from any thread; ClassState::ResetAll() puts it back online.
class NetworkState {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace Engine
