#include "localization/Language.h"

#include <utility>

#include "localization/LocalizationManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "support/LoggerHelper.h"

namespace Tessera {

Language::Language()
    : language_(Engine::GetDevice().SystemLanguage() == "ChineseSimplified" ? SimpleChinese
                                                                            : English) {
    // Through the framework's logger, so the choice is in the day's log file too.
    Support::LoggerHelper::Info("Language: using the " + language_ + " text table");
    const std::string path = "jar://language/" + language_ + ".txt";
    // A failed read and an empty file both become an empty string, which parses to an empty table.
    const std::string text = Engine::GetDevice().ReadPackagedFile(path).value_or("");
    if (text.empty())
        Engine::Log::Warning("Language: " + path + " is missing or empty");
    table_ = KeyValueTable::Parse(text, path);
    for (const std::string& p : table_.problems)
        Engine::Log::Warning("Language: " + p);
}

std::string Language::GetValue(std::string_view key) const {
    if (auto it = table_.values.find(std::string(key)); it != table_.values.end())
        return it->second;
    return std::string(key);
}

std::string Language::GetValueByEnum(LanguageEnum value) const {
    return GetValue(LanguageEnumName(value));
}

std::string Language::getSolutionStep(std::string_view s) {
    constexpr std::string_view marker = "SolutionStep.";
    std::string out(s);
    // Each search resumes at the erased position, because the rest of the text has moved up to it:
    // "SolutionStep.SolutionStep.A" becomes "A".
    for (std::size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at))
        out.erase(at, marker.size());
    return out;
}

std::string Language::getSolutionStepName(std::string_view s) const {
    const std::string step = getSolutionStep(s);
    const std::string value = GetValue(step);
    // Compares contents, as value is a std::string. A step the table lacks comes back from
    // GetValue unchanged, so both cases show the step.
    return value == EMPTY ? step : value;
}

std::string Language::GetToastText(std::string_view key) const {
    // The toasts' keys and the language tables' tags for the same texts.
    static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
        {isloadingAdvertisement, "txtToastVideoLoading"},
        {advertisementLoadFail, "txtToastVideoLoadFail"},
        {advertisementOpenFail, "txtToastVideoOpenFail"},
        {gameCenterOpenTips, "txtToastGameCenterFail"},
    };
    const LocalizationManager* localization = LocalizationManager::InstanceIfExists();
    if (localization != nullptr && localization->LocalizesEveryText()) {
        for (const auto& [toast, tag] : kTags) {
            if (toast != key)
                continue;
            std::string text = localization->GetTextWithTag(tag);
            if (!text.empty())
                return text;
        }
    }
    return GetValue(key);
}

}  // namespace Tessera
