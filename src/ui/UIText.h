#pragma once

#include <string>
#include <string_view>

namespace Tessera {

/// The shell's access to the language tables: a visible text by its tag in the current
/// language.
class UIText {
public:
    static std::string Get(std::string_view tag);
    /// The text of the tag with its placeholder {0} replaced by the value.
    static std::string Format(std::string_view tag, std::string_view value);
    /// Replaces every {0} in the text.
    static std::string Fill(std::string text, std::string_view value);
    /// The device's version as the version labels show it: in the game's language while every
    /// text follows it, else "Version : " and the version.
    static std::string VersionLabel();
};

}  // namespace Tessera
