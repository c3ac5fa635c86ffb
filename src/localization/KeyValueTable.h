#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessera {

/// A key=value text table: lines end with CR LF, CR or LF; empty lines are skipped; the key is
/// the trimmed text before the first "=", the value the trimmed rest (so a value may itself
/// contain "="). A line without "=" and a repeated key are skipped (the first value wins) and
/// listed in `problems` with their line number.
struct KeyValueTable {
    std::unordered_map<std::string, std::string> values;
    std::vector<std::string> keys;
    std::vector<std::string> problems;

    static KeyValueTable Parse(std::string_view text, std::string_view file);
};

}  // namespace Tessera
