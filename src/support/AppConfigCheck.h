#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Support {

/// The asset check of the start-up configuration template ("AppConfig.txt", copied into the
/// data folder on the first start): one line per problem, "SOURCE line N: what". A line
/// without a value or with an empty one, a key the reader does not know, a key set twice,
/// a boolean that is not "true" or "false", an integer that is not a whole number, text
/// after the value, and a report address that would not be used are problems. Values of
/// identifiers and keys are never repeated.
std::vector<std::string> CheckAppConfigText(std::string_view text, std::string_view source);
/// The shipped template (a missing one is a problem: the game would fall back to its
/// built-in text).
std::vector<std::string> CheckAppConfigTemplate();

}  // namespace Support
