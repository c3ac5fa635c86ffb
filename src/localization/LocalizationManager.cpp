#include "localization/LocalizationManager.h"

#include "localization/LanguageTable.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace Tessera {

void LocalizationManager::OnCreated() {
    Invoke("Initialize", kInitializeDelay, [this] { Initialize(); });
}

void LocalizationManager::Initialize() {
    // Lets Initialize be called directly before the delay is over; the delayed call then does
    // nothing and no second event is raised.
    if (hasInitialized)
        return;
    if (!localizationSettings)
        localizationSettings =
            Engine::Assets::LoadRecord<LocalizationSettings>("LocalizationSettings");
    if (localizationSettings->useLocalization) {
        allLocalizedLanaguages.clear();
        for (const LocalizedLanguage& lang : localizationSettings->localizedLanguages) {
            if (lang.isLanguageEnabled && !lang.languageCode.empty() &&
                !lang.localizedTextFile.empty())
                allLocalizedLanaguages.push_back(lang);
        }
        // Must be set before the next call, since GetCurrentLanguage returns null while it is
        // false.
        isLocalizationSupported = !allLocalizedLanaguages.empty();
        if (isLocalizationSupported)
            GetCurrentLanguage();
    }
    // Reached when localization is off, no language is usable or the stored code matches none. The
    // placeholder language names no table, so texts come from the default map, and it is not
    // written to the preferences.
    if (!currentLanaguage) {
        LocalizedLanguage bare;
        bare.languageCode = "EN";
        currentLanaguage = bare;
    }
    InitEnglishContent();
    // Set before the announcement so that listeners already see a ready manager.
    hasInitialized = true;
    OnLocalizationInitializedEvent.Raise(*currentLanaguage, isLocalizationSupported);
}

// The result points into one of the manager's language lists and is valid only until that list
// changes. The index is applied to the usable languages first: with a disabled entry ahead of two
// usable ones, index 1 means the third configured entry.
const LocalizedLanguage* LocalizationManager::DefaultLanguage() const {
    const auto& usable = allLocalizedLanaguages;
    const int index = localizationSettings ? localizationSettings->defaultLangauge : 0;
    if (!usable.empty()) {
        if (index >= 0 && static_cast<std::size_t>(index) < usable.size())
            return &usable[static_cast<std::size_t>(index)];
        return &usable.front();
    }
    // Localization off or nothing usable: still offer the configured default table.
    if (localizationSettings) {
        const auto& all = localizationSettings->localizedLanguages;
        if (index >= 0 && static_cast<std::size_t>(index) < all.size() &&
            !all[static_cast<std::size_t>(index)].localizedTextFile.empty())
            return &all[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

const LocalizedLanguage* LocalizationManager::GetCurrentLanguage() {
    if (!isLocalizationSupported)
        return nullptr;
    if (currentLanaguage)
        return &*currentLanaguage;
    auto& store = Engine::Preferences();
    // The device language is tried only while no choice is stored. Adopting a match stores its
    // code, so later calls find the key and skip detection.
    if (!store.HasKey(kCurrentLanguageKey) && localizationSettings &&
        localizationSettings->localizeToSystemDetectedLanguage) {
        const std::string system = Engine::GetDevice().SystemLanguage();
        if (!system.empty()) {
            for (const LocalizedLanguage& lang : allLocalizedLanaguages) {
                // The configured name must contain the device's name for the language: "English"
                // matches "English (US)", but not the reverse. The first match in list order wins.
                if (lang.languageName.find(system) != std::string::npos) {
                    SetLocalizedLanguageOnAutoDetect(&lang);
                    return &*currentLanaguage;
                }
            }
        }
    }
    const LocalizedLanguage* def = DefaultLanguage();
    const std::string code =
        store.GetString(kCurrentLanguageKey, def != nullptr ? def->languageCode : "");
    for (const LocalizedLanguage& lang : allLocalizedLanaguages) {
        if (lang.languageCode == code) {
            SetLocalizedLanguageOnAutoDetect(&lang);
            return &*currentLanaguage;
        }
    }
    Engine::Log::Warning("LocalizationManager: stored language \"" + code +
                         "\" is not a usable language");
    return nullptr;
}

void LocalizationManager::Adopt(const LocalizedLanguage& lang) {
    // Copy first: `lang` may be the current language itself.
    LocalizedLanguage chosen = lang;
    // Must be assigned before InitLocalizedContent, which reads the table name from it.
    currentLanaguage = std::move(chosen);
    InitLocalizedContent();
    Engine::Preferences().SetString(kCurrentLanguageKey, currentLanaguage->languageCode);
    hasLanguageChanged = true;
}

void LocalizationManager::SetLocalizedLanguage(const LocalizedLanguage* lang) {
    if (lang == nullptr)
        return;
    Adopt(*lang);
    // Raised last, so listeners that look up texts already get those of the new language.
    OnLanguageChangedEvent.Raise(*currentLanaguage);
}

void LocalizationManager::SetLocalizedLanguageOnAutoDetect(const LocalizedLanguage* lang) {
    if (lang == nullptr)
        return;
    Adopt(*lang);
}

void LocalizationManager::LoadTable(const LocalizedLanguage& lang,
                                    std::unordered_map<std::string, std::string>& target) {
    LanguageTable table = LanguageTable::Load(lang.localizedTextFile);
    for (const std::string& p : table.problems)
        Engine::Log::Warning("LocalizationManager: " + p);
    if (table.malformed)
        Engine::Log::Warning("LocalizationManager: texts of \"" + lang.languageName +
                             "\" fall back to the default language");
    // Replaces the whole map, even when the table is malformed and therefore empty; no texts of
    // the previous language remain to hide the fallback.
    target = std::move(table.texts);
}

void LocalizationManager::InitLocalizedContent() {
    if (currentLanaguage)
        LoadTable(*currentLanaguage, localizedTags);
}

// Fills englishTags from whatever DefaultLanguage returns, which need not be English.
void LocalizationManager::InitEnglishContent() {
    if (const LocalizedLanguage* def = DefaultLanguage()) {
        LoadTable(*def, englishTags);
    } else {
        Engine::Log::Warning("LocalizationManager: no default language table");
        englishTags.clear();
    }
}

std::string LocalizationManager::GetTextWithTag(std::string_view key) const {
    const std::string k(key);
    // An empty text in the current table counts as missing and falls through to the default table,
    // whose text is returned even if empty.
    if (auto it = localizedTags.find(k); it != localizedTags.end() && !it->second.empty())
        return it->second;
    if (auto it = englishTags.find(k); it != englishTags.end())
        return it->second;
    return {};
}

bool LocalizationManager::LocalizesEveryText() const {
    return localizationSettings && localizationSettings->localizeEveryText;
}

std::string LocalizationManager::FormatDate(int year, int month, int day) const {
    std::string format = LocalizesEveryText() ? GetTextWithTag("txtDateFormat") : std::string();
    if (format.empty())
        format = "yyyy-MM-dd";
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        auto starts = [&](std::string_view token) {
            return format.compare(i, token.size(), token) == 0;
        };
        if (starts("yyyy")) {
            out += std::to_string(year);
            i += 4;
        } else if (starts("MM")) {
            out += two(month);
            i += 2;
        } else if (starts("dd")) {
            out += two(day);
            i += 2;
        } else if (starts("M")) {
            out += std::to_string(month);
            i += 1;
        } else if (starts("d")) {
            out += std::to_string(day);
            i += 1;
        } else {
            out += format[i++];
        }
    }
    return out;
}

}  // namespace Tessera
