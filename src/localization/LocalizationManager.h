#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/LocalizationSettings.h"
#include "localization/LocalizedLanguage.h"
#include "platform/Event.h"
#include "platform/Singleton.h"

namespace Tessera {

/// Loads the language tables, chooses the language (stored choice, else the device language,
/// else the configured default) 0.1 s after it is created, answers tag lookups with a fallback
/// to the default language's table and announces initialisation and language changes.
///
/// Faulty content never stops the game: a table that does not parse leaves the language's
/// texts empty (every lookup falls back to the default table) with a logged warning; a bad
/// "string" element or a repeated tag is skipped (the first text wins) with a warning; a
/// `defaultLangauge` outside the usable list uses the first usable language. With
/// localization switched off the default table still comes from the configured list, so texts
/// that code sets remain readable.
class LocalizationManager : public Engine::Singleton<LocalizationManager> {
public:
    static constexpr const char* kCurrentLanguageKey = "currentLang";
    static constexpr double kInitializeDelay = 0.1;

    static inline Engine::Event<const LocalizedLanguage&, bool> OnLocalizationInitializedEvent;
    static inline Engine::Event<const LocalizedLanguage&> OnLanguageChangedEvent;

    LocalizationManager() = default;
    /// A manager with its settings assigned (otherwise "LocalizationSettings" is loaded).
    explicit LocalizationManager(LocalizationSettings settings)
        : localizationSettings(std::move(settings)) {}

    std::optional<LocalizationSettings> localizationSettings;
    std::optional<LocalizedLanguage> currentLanaguage;
    std::vector<LocalizedLanguage> allLocalizedLanaguages;
    bool hasInitialized = false;
    bool isLocalizationSupported = false;
    bool hasLanguageChanged = false;
    std::unordered_map<std::string, std::string> localizedTags;
    std::unordered_map<std::string, std::string> englishTags;

    void Initialize();
    /// The current language, resolving it on first use; nullptr when unsupported.
    const LocalizedLanguage* GetCurrentLanguage();
    /// The player's choice: adopts the language and raises OnLanguageChangedEvent.
    void SetLocalizedLanguage(const LocalizedLanguage* lang);
    /// Adopts the language without the event.
    void SetLocalizedLanguageOnAutoDetect(const LocalizedLanguage* lang);
    void InitLocalizedContent();
    void InitEnglishContent();
    /// The text of the tag in the current table, else in the default table, else empty.
    std::string GetTextWithTag(std::string_view key) const;
    /// Whether the settings have every text follow the game's language.
    bool LocalizesEveryText() const;
    /// A calendar date in the language's format (its "txtDateFormat": yyyy, MM, M, dd, d), or
    /// "yyyy-MM-dd" when the settings keep dates as written.
    std::string FormatDate(int year, int month, int day) const;

    /// The usable language at `defaultLangauge` (the first one when out of range), if any.
    const LocalizedLanguage* DefaultLanguage() const;

protected:
    void OnCreated() override;

private:
    void Adopt(const LocalizedLanguage& lang);
    static void LoadTable(const LocalizedLanguage& lang,
                          std::unordered_map<std::string, std::string>& target);
};

}  // namespace Tessera
