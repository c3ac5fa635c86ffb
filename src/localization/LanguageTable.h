#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessera {

/// A parsed XML language table: the "string" children of the root, name -> text.
/// Faults do not stop parsing: a "string" element without "name" or "text" is skipped and a
/// repeated name keeps its first text; each fault is listed in `problems`.
struct LanguageTable {
    std::unordered_map<std::string, std::string> texts;
    /// Tags in document order (first occurrences).
    std::vector<std::string> order;
    std::vector<std::string> problems;
    /// Set when the document does not parse at all (then `texts` is empty).
    bool malformed = false;

    /// Parses XML text; `file` names the source in problems ("FILE: offset 12: ...").
    static LanguageTable Parse(std::string_view xml, std::string_view file);
    /// Reads ROOT/name.xml; a missing file is reported as malformed.
    static LanguageTable Load(std::string_view assetName);
};

/// Composite formatting of {0} and {1}: "{n}" takes argument n, "{{" and "}}" are literal
/// braces. A placeholder without an argument, or anything else in braces, stays as written.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

}  // namespace Tessera
