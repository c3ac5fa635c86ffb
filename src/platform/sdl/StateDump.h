#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

class Scene;

/// The JSON document of what the scene shows, for scripts and tests:
///   {"frame": N, "time": s, "screenStack": [...], "texts": {"Canvas/Version": "..."}, ...}
/// "texts" maps the path of every shown text (UI and world) to its string; a second object
/// with the same path gets "#2", "#3" appended. "screenStack" is empty until the game
/// registers it; the game adds members of its own the same way. ClassState::ResetAll()
/// drops the registered members.
class StateDump {
public:
    using Member = std::function<nlohmann::ordered_json()>;

    /// Registers (or replaces) a member; members are written in the order first registered.
    static void Register(std::string name, Member member);
    static nlohmann::ordered_json Build(const Scene& scene);
    static bool Write(const std::filesystem::path& file, const Scene& scene, std::string* error);
};

}  // namespace Engine
