#pragma once

#include <string>
#include <string_view>

namespace Tessera {

/// The shell's access to the language tables: a visible text by its tag in the current
/// language.
class UIText {
public:
    static std::string Get(std::string_view tag);
};

}  // namespace Tessera
