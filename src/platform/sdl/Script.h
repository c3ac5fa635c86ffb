#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/ScriptStep.h"

namespace Engine {

/// Reads a script: a JSON array of steps, each an object with exactly one member:
///   {"wait": s}  {"press": P}  {"move": P}  {"release": P}  {"tap": P}
///   {"drag": {"from": P, "to": P, "seconds": s}}  {"key": "back"}
///   {"screenshot": FILE}  {"dump": FILE}  {"quit": true}
/// P is [x, y] in window pixels or {"KIND": argument} for a kind known to ScriptPoints;
/// {"NAME": argument} for an action known to ScriptActions is a step of the game's own.
class Script {
public:
    /// On a fault returns nullopt with a message naming the step in `error`.
    static std::optional<std::vector<ScriptStep>> Parse(const nlohmann::ordered_json& json,
                                                        std::string& error);
    static std::optional<std::vector<ScriptStep>> Load(const std::filesystem::path& file,
                                                       std::string& error);
};

}  // namespace Engine
