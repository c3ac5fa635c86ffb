/*
 * Turns key=value text into a lookup map, a list of keys in file order and a list of readable
 * problems. Parse walks the text once, cutting it into lines as views and trimming with Trim;
 * strings are built only for what is kept or reported. A bad line is reported and skipped, so
 * parsing reaches the end of the text.
 */
#include "localization/KeyValueTable.h"

namespace Tessera {

namespace {

// Strips spaces and tabs only. The result is a view into the caller's buffer, so it must not
// outlive that text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

KeyValueTable KeyValueTable::Parse(std::string_view text, std::string_view file) {
    KeyValueTable table;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // One line end: CR LF, CR or LF.
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;
        ++lineNumber;
        if (Trim(line).empty())
            continue;
        const std::string at = std::string(file) + ": line " + std::to_string(lineNumber) + ": ";
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            table.problems.push_back(at + "no \"=\" in \"" + std::string(line) + "\"");
            continue;
        }
        std::string key(Trim(line.substr(0, eq)));
        std::string value(Trim(line.substr(eq + 1)));
        if (table.values.contains(key)) {
            table.problems.push_back(at + "repeated key \"" + key + "\"");
            continue;
        }
        // Must come before the emplace below, which moves the key away.
        table.keys.push_back(key);
        table.values.emplace(std::move(key), std::move(value));
    }
    return table;
}

}  // namespace Tessera
