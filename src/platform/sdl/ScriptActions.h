#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

/// Steps of a script that the game adds, such as {"drop": {"tray": 0, "cell": [3, 4]}}.
/// An action runs in the frame's input phase when its turn comes; returning false fails the
/// script with the reason in `error`. ClassState::ResetAll() forgets every action.
class ScriptActions {
public:
    using Action = std::function<bool(const nlohmann::ordered_json& argument, std::string& error)>;

    /// Registers (or replaces) an action under a step name.
    static void Register(std::string name, Action action);
    static bool Known(std::string_view name);
    static bool Run(std::string_view name, const nlohmann::ordered_json& argument,
                    std::string& error);
};

}  // namespace Engine
