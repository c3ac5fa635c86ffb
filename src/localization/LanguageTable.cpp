/*
 * Reads XML language tables and fills numbered placeholders in their texts. Load fetches the file
 * and passes it to Parse; a failed read yields the same malformed result as broken XML, so callers
 * test one flag instead of catching an asset error. FormatComposite is independent of the tables
 * and works on any text.
 */
#include "localization/LanguageTable.h"

#include <pugixml.hpp>

#include "platform/AssetError.h"
#include "platform/Assets.h"

namespace Tessera {

LanguageTable LanguageTable::Parse(std::string_view xml, std::string_view file) {
    LanguageTable table;
    const std::string where(file);
    pugi::xml_document doc;
    // pugixml parses its own copy here, and the explicit size means the view needs no terminating
    // zero.
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        table.malformed = true;
        table.problems.push_back(where + ": offset " + std::to_string(result.offset) +
                                 ": malformed XML: " + result.description());
        return table;
    }
    const pugi::xml_node root = doc.document_element();
    for (const pugi::xml_node node : root.children("string")) {
        const std::string at = where + ": offset " + std::to_string(node.offset_debug()) + ": ";
        const pugi::xml_attribute name = node.attribute("name");
        const pugi::xml_attribute text = node.attribute("text");
        if (!name || !text) {
            // When both attributes are absent, only "name" is reported.
            table.problems.push_back(at + "string element without \"" + (name ? "text" : "name") +
                                     "\" attribute");
            continue;
        }
        const std::string tag = name.value();
        // emplace leaves an existing entry alone, which keeps the first text and holds the tag to
        // one place in `order`.
        if (!table.texts.emplace(tag, text.value()).second) {
            table.problems.push_back(at + "duplicate tag \"" + tag + "\"");
            continue;
        }
        table.order.push_back(tag);
    }
    return table;
}

LanguageTable LanguageTable::Load(std::string_view assetName) {
    std::string file = std::string(assetName) + ".xml";
    try {
        file = Engine::Assets::PathOf(assetName, ".xml").string();
        const std::string data = Engine::Assets::LoadText(std::string(assetName) + ".xml");
        return Parse(data, file);
    } catch (const Engine::AssetError& e) {
        LanguageTable table;
        table.malformed = true;
        table.problems.push_back(e.what());
        return table;
    }
}

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A doubled brace gives one literal brace and is tested before placeholders, so "{{0}}"
        // comes out as "{0}" whatever the arguments are.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                // Two digits at most, which keeps std::stoul far from overflow; "{100}" stays as
                // written.
                bool numeric = digits.size() <= 2;
                for (char d : digits)
                    numeric = numeric && d >= '0' && d <= '9';
                if (numeric) {
                    const std::size_t n = std::stoul(std::string(digits));
                    if (n < args.size()) {
                        out += args[n];
                        // Jumps to the closing brace, and the loop's own step then passes it.
                        // Inserted text is not scanned again, so braces inside an argument stay
                        // literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Copies just this one character, so a failed placeholder is scanned on from its next
        // character: "{a{0}" with argument "7" gives "{a7".
        out += c;
    }
    return out;
}

}  // namespace Tessera
