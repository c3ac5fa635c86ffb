#include "platform/JsonText.h"

#include <string>

namespace Engine {

nlohmann::ordered_json JsonText::Parse(std::string_view text, bool allowComments) {
    using Json = nlohmann::ordered_json;
    // Told of every container before it opens; `depth` counts the containers around it.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            throw Error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth, true, allowComments);
    } catch (const nlohmann::json::exception& e) {
        // Keep what is wrong and drop the library's "[json.exception.parse_error.101]" prefix.
        std::string what = e.what();
        if (const auto end = what.find("] "); what.rfind("[json.", 0) == 0 && end != what.npos)
            what.erase(0, end + 2);
        throw Error(what);
    }
}

}  // namespace Engine
