#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/sdl/ScriptStep.h"

namespace Engine {

/// The kinds of point a script can name. "object" (the centre of the object at a path, in
/// window pixels) is built in; the game registers its own (a board cell, a tray piece).
/// ClassState::ResetAll() goes back to the built-in kinds.
class ScriptPoints {
public:
    /// Returns the point in window pixels, or nullopt with the reason in `error`.
    using Resolver = std::function<std::optional<Vector2>(const nlohmann::ordered_json& argument,
                                                          std::string& error)>;

    /// Registers (or replaces) a kind.
    static void Register(std::string kind, Resolver resolver);
    static bool Known(std::string_view kind);
    static std::optional<Vector2> Resolve(const ScriptPoint& point, std::string& error);

    /// The centre of a scene object in window pixels: its rectangle's centre, or its position.
    static std::optional<Vector2> ObjectCentre(std::string_view path, std::string& error);
};

}  // namespace Engine
