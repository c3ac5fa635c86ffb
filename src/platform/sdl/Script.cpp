/*
 * Turns script text into a list of steps, or into one message that says what is wrong. Load reads
 * the file and parses the JSON, Parse walks the array, and ReadStep picks a reader for each step's
 * value by the name of its one member. A reader that fails leaves its reason in `why`; Parse puts
 * the step's description before it and Load puts the file name before that. Names are looked up in
 * ScriptActions and ScriptPoints during parsing, so the game's own actions and kinds must be
 * registered before a script is read.
 */
#include "platform/sdl/Script.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/JsonText.h"
#include "platform/sdl/ScriptActions.h"
#include "platform/sdl/ScriptPoints.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// An array fills `pixels`, an object fills `kind` and `argument`, and isPixels tells the two apart
// later.
bool ReadPoint(const Json& j, ScriptPoint& out, std::string& why) {
    if (j.is_array()) {
        if (j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
            why = "a point in pixels is [x, y] with two numbers";
            return false;
        }
        const double x = j[0].get<double>();
        const double y = j[1].get<double>();
        // Past the float range the conversion itself would be undefined.
        constexpr double kLimit = std::numeric_limits<float>::max();
        // Written as a negated <= because every comparison with NaN is false, so a NaN is refused
        // along with infinities and values past the limit.
        if (!(std::abs(x) <= kLimit) || !(std::abs(y) <= kLimit)) {
            why = "a point must be finite";
            return false;
        }
        out.isPixels = true;
        out.pixels = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    if (j.is_object() && j.size() == 1) {
        out.isPixels = false;
        out.kind = j.begin().key();
        out.argument = j.begin().value();
        // Only the kind is checked here. Its argument goes to the resolver when the step runs, so
        // a wrong path, for example, shows up during play and not at load.
        if (!ScriptPoints::Known(out.kind)) {
            why = "unknown kind of point \"" + out.kind + "\"";
            return false;
        }
        return true;
    }
    why = "a point is [x, y] or {\"object\": \"path\"}";
    return false;
}

bool ReadSeconds(const Json& j, float& out, std::string& why) {
    // The negated >= refuses NaN as well as negative numbers, and the upper bound keeps the cast
    // to float defined. Zero is accepted.
    if (!j.is_number() || !(j.get<double>() >= 0.0) ||
        j.get<double>() > std::numeric_limits<float>::max()) {
        why = "seconds must be a number of at least 0";
        return false;
    }
    out = static_cast<float>(j.get<double>());
    return true;
}

bool ReadFile(const Json& j, std::string& out, std::string& why) {
    if (!j.is_string() || j.get<std::string>().empty()) {
        why = "wants a file name";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// Sets the kind and the fields that kind uses; the rest of `step` keeps its defaults. On failure
// the step may be half filled, so the caller must drop it.
bool ReadStep(const Json& j, ScriptStep& step, std::string& why) {
    if (!j.is_object() || j.size() != 1) {
        why = "a step is an object with exactly one member";
        return false;
    }
    const std::string& name = j.begin().key();
    const Json& v = j.begin().value();
    using K = ScriptStep::Kind;
    if (name == "wait") {
        step.kind = K::Wait;
        return ReadSeconds(v, step.seconds, why);
    }
    if (name == "press" || name == "move" || name == "release" || name == "tap") {
        step.kind = name == "press"  ? K::Press
                    : name == "move" ? K::Move
                    : name == "tap"  ? K::Tap
                                     : K::Release;
        return ReadPoint(v, step.point, why);
    }
    if (name == "drag") {
        step.kind = K::Drag;
        if (!v.is_object() || !v.contains("from") || !v.contains("to")) {
            why = "a drag is {\"from\": P, \"to\": P, \"seconds\": s}";
            return false;
        }
        // An unexpected member is an error, so a misspelt "second" is reported instead of quietly
        // giving the default duration.
        for (const auto& [key, _] : v.items()) {
            if (key != "from" && key != "to" && key != "seconds") {
                why = "a drag has no member \"" + key + "\"";
                return false;
            }
        }
        // The duration of a drag without "seconds". It is set first, so ReadSeconds replaces it
        // only when the member is there.
        step.seconds = 0.25f;
        // Indexing a const JSON object needs the key to exist: the check above covers "from" and
        // "to", and the contains test covers "seconds". Evaluation stops at the first failure,
        // which keeps its reason in `why`.
        return ReadPoint(v["from"], step.point, why) && ReadPoint(v["to"], step.to, why) &&
               (!v.contains("seconds") || ReadSeconds(v["seconds"], step.seconds, why));
    }
    if (name == "key") {
        step.kind = K::Key;
        if (!v.is_string() || v.get<std::string>() != "back") {
            why = "the only key is \"back\"";
            return false;
        }
        step.text = "back";
        return true;
    }
    if (name == "screenshot" || name == "dump") {
        step.kind = name == "screenshot" ? K::Screenshot : K::Dump;
        return ReadFile(v, step.text, why);
    }
    if (name == "quit") {
        step.kind = K::Quit;
        if (!v.is_boolean() || !v.get<bool>()) {
            why = "quit wants true";
            return false;
        }
        return true;
    }
    // The built-in names are compared first, so an action registered under a name such as "tap" is
    // not reached from a script.
    if (ScriptActions::Known(name)) {
        step.kind = K::Action;
        step.text = name;
        step.argument = v;
        return true;
    }
    why = "unknown step \"" + name + "\"";
    return false;
}

}  // namespace

// One bad step fails the whole script and no partial list is returned. An empty array is valid and
// gives an empty list.
std::optional<std::vector<ScriptStep>> Script::Parse(const Json& json, std::string& error) {
    if (!json.is_array()) {
        error = "a script is a JSON array of steps";
        return std::nullopt;
    }
    std::vector<ScriptStep> steps;
    for (std::size_t i = 0; i < json.size(); ++i) {
        ScriptStep step;
        // Index and source are set before ReadStep because Describe needs them for the message. A
        // second element {"wait": -1} gives: step 1 ({"wait":-1}): seconds must be a number of at
        // least 0.
        step.index = i;
        step.source = json[i].dump();
        std::string why;
        if (!ReadStep(json[i], step, why)) {
            error = step.Describe() + ": " + why;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> Script::Load(const std::filesystem::path& file,
                                                    std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = JsonText::Parse(text.str(), true);
    } catch (const JsonText::Error& e) {
        error = file.string() + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    auto steps = Parse(json, error);
    if (!steps)
        error = file.string() + ": " + error;
    return steps;
}

}  // namespace Engine
