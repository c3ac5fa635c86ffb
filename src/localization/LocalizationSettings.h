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
    /// Every text follows the game's language: the toasts (false: the secondary table's
    /// English, or Simplified Chinese on such a device), the version label, the theme names
    /// and the leaderboard dates (false: as written, "Version : 0.1.0", the theme's own name,
    /// "yyyy-MM-dd").
    bool localizeEveryText = false;

    template <class V>
    void Visit(V& v) {
        v("useLocalization", useLocalization);
        v("localizedLanguages", localizedLanguages);
        v("defaultLangauge", defaultLangauge);
        v("localizeToSystemDetectedLanguage", localizeToSystemDetectedLanguage);
        v("localizeEveryText", localizeEveryText);
    }
};

}  // namespace Tessera
