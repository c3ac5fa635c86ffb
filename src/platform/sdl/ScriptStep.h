#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Math.h"

namespace Engine {

/// A point of a script: window pixels, or a kind of point with its argument
/// ({"object": "Canvas/Play"}, or a kind the game registers with ScriptPoints).
struct ScriptPoint {
    bool isPixels = true;
    Vector2 pixels;
    std::string kind;
    nlohmann::ordered_json argument;
};

/// One step of a script, as read from its JSON array.
struct ScriptStep {
    enum class Kind { Wait, Press, Move, Release, Drag, Tap, Key, Screenshot, Dump, Quit, Action };

    Kind kind = Kind::Wait;
    /// Position in the script (0-based) and the step's JSON text, for messages.
    std::size_t index = 0;
    std::string source;
    float seconds = 0.0f;
    ScriptPoint point;
    ScriptPoint to;
    /// The key name, the file name, or the name of a game action.
    std::string text;
    /// A game action's argument.
    nlohmann::ordered_json argument;

    /// "step 3 ({"tap":[10,20]})": how messages name the step.
    std::string Describe() const { return "step " + std::to_string(index) + " (" + source + ")"; }
};

}  // namespace Engine
