/*
 * Keeps one table from step name to function, which the game fills and both the script parser and
 * the script runner look up.
 */
#include "platform/sdl/ScriptActions.h"

#include <map>

#include "platform/ClassState.h"

namespace Engine {
namespace {

struct Actions final : ClassState {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, ScriptActions::Action, std::less<>> actions;
    void Reset() override { actions.clear(); }
};

// Created on first use, so registration does not depend on the order of static initialisation.
Actions& Registered() {
    static Actions actions;
    return actions;
}

}  // namespace

void ScriptActions::Register(std::string name, Action action) {
    Registered().actions[std::move(name)] = std::move(action);
}

bool ScriptActions::Known(std::string_view name) {
    return Registered().actions.find(name) != Registered().actions.end();
}

bool ScriptActions::Run(std::string_view name, const nlohmann::ordered_json& argument,
                        std::string& error) {
    const auto it = Registered().actions.find(name);
    if (it == Registered().actions.end()) {
        error = "unknown step \"" + std::string(name) + "\"";
        return false;
    }
    return it->second(argument, error);
}

}  // namespace Engine
