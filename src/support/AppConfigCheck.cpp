/*
 * Checks the text of the start-up configuration and gathers readable problems instead of stopping
 * at the first. The template check loads the shipped asset and hands it to the text check, which
 * takes its line splitting, key kinds and number parsing from InitConfig and its address rule from
 * ErrorReporter, so the findings follow the same rules as those classes.
 */
#include "support/AppConfigCheck.h"

#include <map>

#include "platform/Assets.h"
#include "platform/Utf8.h"
#include "support/ErrorReporter.h"
#include "support/InitConfig.h"

namespace Support {

std::vector<std::string> CheckAppConfigText(std::string_view text, std::string_view source) {
    std::vector<std::string> problems;
    if (const auto bad = Engine::Utf8::FindInvalid(text)) {
        problems.push_back(std::string(source) + ": not UTF-8 text (byte " + std::to_string(*bad) +
                           ")");
    }
    std::map<std::string, int, std::less<>> firstLine;
    InitConfig::ForEachSetting(text, [&](int number, const InitConfig::Line& line) {
        const std::string key(line.key);
        const std::string where = std::string(source) + " line " + std::to_string(number) + ": ";
        const auto report = [&](const std::string& what) { problems.push_back(where + what); };
        const InitConfig::KeyKind kind = InitConfig::KindOf(key);
        if (kind == InitConfig::KeyKind::Unknown)
            report("unknown key \"" + key + "\"; the game ignores it");
        if (const auto seen = firstLine.find(key); seen != firstLine.end()) {
            report("\"" + key + "\" is already set on line " + std::to_string(seen->second) +
                   "; this later line wins");
        } else {
            firstLine.emplace(key, number);
        }
        if (!line.hasValue) {
            report("\"" + key + "\" has no value; the game skips the line");
            return;
        }
        // Stops here so that an empty value is not also reported as a bad boolean, number or
        // address.
        if (line.value.empty()) {
            report("\"" + key + "\" has an empty value (two spaces in a row?)");
            return;
        }
        if (line.extra)
            report("text after the value of \"" + key + "\" is ignored");
        switch (kind) {
            case InitConfig::KeyKind::Bool:
                if (line.value != "true" && line.value != "false") {
                    report("\"" + key + "\" takes true or false, not \"" + std::string(line.value) +
                           "\" (which reads as false)");
                }
                break;
            case InitConfig::KeyKind::Int: {
                int parsed = 0;
                if (!InitConfig::ParseInt(line.value, parsed))
                    report("the value of \"" + key + "\" is not a whole number");
                break;
            }
            case InitConfig::KeyKind::String:
                if (key == "reportUrl" && !ErrorReporter::IsAcceptedUrl(line.value)) {
                    report(
                        "reportUrl is neither https: nor a loopback http: address; no error "
                        "reports would be sent");
                }
                break;
            // The cipher key is secret and an unknown key was reported above, so neither has its
            // value checked or shown.
            case InitConfig::KeyKind::CipherKey:
            case InitConfig::KeyKind::Unknown:
                break;
        }
    });
    return problems;
}

std::vector<std::string> CheckAppConfigTemplate() {
    if (!Engine::Assets::Exists("AppConfig", ".txt"))
        return {"AppConfig.txt: missing; a first start would write the built-in default text"};
    std::string text;
    // A std::exception from loading becomes a problem line of its own, so the caller still gets a
    // list.
    try {
        text = Engine::Assets::LoadText("AppConfig.txt");
    } catch (const std::exception& e) {
        return {std::string("AppConfig.txt: ") + e.what()};
    }
    return CheckAppConfigText(text, "AppConfig.txt");
}

}  // namespace Support
