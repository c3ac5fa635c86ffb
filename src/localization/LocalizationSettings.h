#pragma once

#include <vector>

#include "localization/LocalizedLanguage.h"

namespace Tessera {

/// The settings asset "LocalizationSettings".
struct LocalizationSettings {
    bool useLocalization = true;
    std::vector<LocalizedLanguage> localizedLanguages;
    /// Index into the usable languages (enabled, with a code and a table).
    int defaultLangauge = 0;
    bool localizeToSystemDetectedLanguage = false;

    template <class V>
    void Visit(V& v) {
        v("useLocalization", useLocalization);
        v("localizedLanguages", localizedLanguages);
        v("defaultLangauge", defaultLangauge);
        v("localizeToSystemDetectedLanguage", localizeToSystemDetectedLanguage);
    }
};

}  // namespace Tessera
