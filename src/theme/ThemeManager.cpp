/*
 * Picks the theme at start-up, keeps it current and answers lookups from it. OnCreated loads the
 * settings if none were assigned and, with themes on, hands over to Initialise, which chooses a
 * config, stores a newly chosen name and raises the first event. SetTheme later replaces the theme
 * and raises the change event. Both update the theme and its name before raising, so that
 * listeners read the new state.
 */
#include "theme/ThemeManager.h"

#include "platform/AssetError.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace Tessera {

namespace {

constexpr const char* kDefaultThemeAsset = "UIThemes/DefaultTheme";

std::shared_ptr<const UITheme> LoadDefaultTheme() {
    return std::make_shared<const UITheme>(Engine::Assets::LoadRecord<UITheme>(kDefaultThemeAsset));
}

}  // namespace

std::string ThemeManager::UnlockKey(std::string_view themeName) {
    return std::string(kUnlockKeyPrefix) + std::string(themeName);
}

void ThemeManager::OnCreated() {
    if (!uiThemeSettings)
        uiThemeSettings = UIThemeSettings::Load();
    if (!uiThemeSettings->useUIThemes) {
        // Themes switched off: the default theme still feeds the block sprites, but the tag
        // components change nothing.
        MakeCurrent(LoadDefaultTheme());
        uiThemeSettings.reset();
        return;
    }
    // Set before Initialise, because the event raised there makes tag components ask for this
    // flag; while it is false they apply nothing.
    UIThemeEnabled = true;
    Initialise();
}

void ThemeManager::Initialise() {
    if (hasInitialised)
        return;
    if (!uiThemeSettings)
        uiThemeSettings = UIThemeSettings::Load();
    const auto& configs = uiThemeSettings->allThemeConfigs;
    auto& store = Engine::Preferences();

    // Points into the settings' config list, so the settings may be released only after its last
    // use.
    const ThemeConfig* current = nullptr;
    if (store.HasKey(kCurrentThemeKey)) {
        const std::string stored = store.GetString(kCurrentThemeKey);
        for (const ThemeConfig& c : configs) {
            // Only being listed counts here, not being free, so a stored theme that had to be
            // unlocked is found again.
            if (c.themeName == stored && c.IsListed()) {
                current = &c;
                break;
            }
        }
        if (current == nullptr)
            Engine::Log::Warning("ThemeManager: stored theme \"" + stored +
                                 "\" is not configured; using the default theme");
    }
    if (current == nullptr) {
        const ThemeConfig* firstFree = nullptr;
        int count = 0;
        for (const ThemeConfig& c : configs) {
            if (!c.IsListed() || !c.IsFree())
                continue;
            if (firstFree == nullptr)
                firstFree = &c;
            // The index counts only listed free themes: with free, locked and free configs, a
            // defaultTheme of 1 picks the third. A negative value matches none and ends at the
            // first free theme.
            if (count++ == uiThemeSettings->defaultTheme) {
                current = &c;
                break;
            }
        }
        if (current == nullptr && firstFree != nullptr) {
            Engine::Log::Warning("ThemeManager: defaultTheme " +
                                 std::to_string(uiThemeSettings->defaultTheme) +
                                 " is beyond the free themes; using the first free theme");
            current = firstFree;
        }
        if (current != nullptr)
            store.SetString(kCurrentThemeKey, current->themeName);
    }

    if (current != nullptr) {
        currentThemeName = current->themeName;
        MakeCurrent(current->uiTheme);
    } else {
        Engine::Log::Warning("ThemeManager: no free theme is configured; using " +
                             std::string(kDefaultThemeAsset));
        MakeCurrent(LoadDefaultTheme());
    }
    // Set before the event, so that a tag component created or enabled by a listener applies its
    // tag at once. Releasing the settings leaves the current theme alive, as currentUITheme shares
    // its ownership.
    hasInitialised = true;
    uiThemeSettings.reset();
    OnThemeInitializedEvent.Raise(currentThemeName);
}

void ThemeManager::SetTheme(const ThemeConfig& themeSetting) {
    // Refused before anything changes, so the current theme and the stored name stay as they were.
    if (themeSetting.uiTheme == nullptr) {
        Engine::Log::Warning("ThemeManager: theme \"" + themeSetting.themeName +
                             "\" has no theme asset; not applied");
        return;
    }
    MakeCurrent(themeSetting.uiTheme);
    currentThemeName = themeSetting.themeName;
    Engine::Preferences().SetString(kCurrentThemeKey, currentThemeName);
    OnThemeChangedEvent.Raise(currentThemeName);
}

void ThemeManager::MakeCurrent(std::shared_ptr<const UITheme> theme) {
    currentUITheme = std::move(theme);
    // blockColors is a copy that must follow each change of theme; without a theme it is empty and
    // getColor answers white.
    blockColors = currentUITheme ? currentUITheme->blockColors : std::vector<Engine::Color>{};
}

Engine::Color ThemeManager::GetThemeColorWithTag(std::string_view colorTag) const {
    // UIThemeEnabled is not asked here, so the default theme answers even with themes switched
    // off.
    if (currentUITheme) {
        if (const Engine::Color* c = currentUITheme->FindColor(colorTag))
            return *c;
    }
    Engine::Log::Warning("ThemeManager: theme \"" + currentThemeName + "\" has no colour tag \"" +
                         std::string(colorTag) + "\"");
    return Engine::Color::White();
}

std::string ThemeManager::GetThemeSpriteWithTag(std::string_view spriteTag) const {
    if (currentUITheme) {
        if (const std::string* s = currentUITheme->FindSprite(spriteTag))
            return *s;
    }
    Engine::Log::Warning("ThemeManager: theme \"" + currentThemeName + "\" has no sprite tag \"" +
                         std::string(spriteTag) + "\"");
    return {};
}

std::string ThemeManager::GetBlockSpriteWithTag(std::string_view spriteTag) const {
    return GetThemeSpriteWithTag(spriteTag);
}

Engine::Color ThemeManager::getColor(int index) const {
    // The index starts at 0: with seven colours 0 to 6 are valid, while -1 and 7 give white.
    if (index >= 0 && static_cast<std::size_t>(index) < blockColors.size())
        return blockColors[static_cast<std::size_t>(index)];
    Engine::Log::Warning("ThemeManager: no block colour " + std::to_string(index) + " in theme \"" +
                         currentThemeName + "\"");
    return Engine::Color::White();
}

}  // namespace Tessera
