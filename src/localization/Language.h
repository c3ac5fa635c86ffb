#pragma once

#include <string>
#include <string_view>

#include "localization/KeyValueTable.h"
#include "localization/LanguageEnum.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The small key=value text table of the advert toasts and the leaderboard sign-in, read from
/// the packaged file "language/<name>.txt": Simplified Chinese on such a device, else English.
class Language : public Engine::SingleObject<Language> {
public:
    static constexpr const char* isloadingAdvertisement = "isloadingAdvertisement";
    static constexpr const char* advertisementLoadFail =
        "advertisementLoadFail,Please Check NetWork";
    static constexpr const char* advertisementOpenFail = "advertisementOpenFail";
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* gameCenterOpenTips = "gameCenterOpenTips";
    static constexpr const char* SimpleChinese = "SimpleChinese";
    static constexpr const char* English = "English";

    Language();

    /// The value of the key, or the key itself when the table lacks it.
    std::string GetValue(std::string_view key) const;
    std::string GetValueByEnum(LanguageEnum value) const;
    /// The text of a toast key: in the game's language when the localization settings have
    /// every text follow it (a tag of the language tables), else the value of this table.
    std::string GetToastText(std::string_view key) const;
    const std::string& CurrentLanguage() const { return language_; }

    /// s without any "SolutionStep.".
    static std::string getSolutionStep(std::string_view s);
    /// The table value of getSolutionStep(s), or that text itself when the value is "empty".
    std::string getSolutionStepName(std::string_view s) const;
    static std::string getDifficultyLevelName(std::string_view s) { return std::string(s); }
    static std::string getAlert(std::string_view s) { return std::string(s); }

private:
    std::string language_;
    KeyValueTable table_;
};

}  // namespace Tessera
