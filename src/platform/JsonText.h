#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Reads JSON text from outside the program (assets, scripts, stored records) with the limits
/// every reader relies on: containers nest at most kMaxDepth deep, since the readers and writers
/// of records walk them recursively and a deeper text would exhaust the stack, and every number
/// fits a double. A text that breaks either rule, or is no JSON, throws JsonText::Error.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;

    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static nlohmann::ordered_json Parse(std::string_view text, bool allowComments);
};

}  // namespace Engine
