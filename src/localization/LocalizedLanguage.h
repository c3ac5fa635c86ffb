#pragma once

#include <string>

namespace Tessera {

/// One language of the settings asset.
struct LocalizedLanguage {
    /// English name, matched against the device language and used as the list button's name.
    std::string languageName;
    bool isLanguageEnabled = true;
    std::string langaugeDisplayName;
    /// The language's identity, stored under "currentLang".
    std::string languageCode;
    /// Flag sprite name.
    std::string languageFlag;
    /// Name of the XML table asset ("Localization/English" for ROOT/Localization/English.xml).
    std::string localizedTextFile;

    template <class V>
    void Visit(V& v) {
        v("languageName", languageName);
        v("isLanguageEnabled", isLanguageEnabled);
        v("langaugeDisplayName", langaugeDisplayName);
        v("languageCode", languageCode);
        v("languageFlag", languageFlag);
        v("localizedTextFile", localizedTextFile);
    }
};

}  // namespace Tessera
