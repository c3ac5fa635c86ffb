// A --script file on any text: it must become steps or one message naming the bad step, as the
// command line reads it, with the game's own points and actions known.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/GameScripting.h"
#include "platform/JsonText.h"
#include "platform/sdl/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        Tessera::GameScripting::Register();
        return true;
    }();
    (void)registered;
    nlohmann::ordered_json json;
    try {
        json = Engine::JsonText::Parse(AsText(data, size), true);
    } catch (const Engine::JsonText::Error&) {
        return 0;
    }
    std::string error;
    if (auto steps = Engine::Script::Parse(json, error)) {
        for (const Engine::ScriptStep& step : *steps)
            (void)step.Describe();
    }
    return 0;
}
