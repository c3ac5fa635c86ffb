#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// Checks the language content under the assets root: the settings, every language table
/// (parses, every tag of "TextTags" present once with a text, the placeholders of the default
/// language kept, no tag outside the list) and the packaged key=value tables. One problem per
/// line naming the file and the place; empty when all is well.
std::vector<std::string> CheckLocalizationAssets();

}  // namespace Tessera
