#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Singleton.h"
#include "theme/UIThemeSettings.h"

namespace Tessera {

/// Holds the current UI theme, answers colour and sprite lookups by tag and announces when the
/// theme is first known and when it changes.
///
/// The theme is resolved when the manager is created: the stored "currentThemeName", else the
/// free theme at `defaultTheme`. A stored name that matches no listed theme is treated as a
/// fresh install (the default theme, stored anew) and a `defaultTheme` beyond the free themes
/// picks the first free theme, both with a warning, so a removed theme never leaves the game
/// without colours. A tag the theme lacks gives white
/// (colours) or the empty name (sprites) and a warning; the tag components then leave their
/// widget as designed.
class ThemeManager : public Engine::Singleton<ThemeManager> {
public:
    static constexpr const char* kCurrentThemeKey = "currentThemeName";
    static constexpr const char* kUnlockKeyPrefix = "ThemeUnlockStatus_";

    /// Both carry the theme name.
    static inline Engine::Event<const std::string&> OnThemeInitializedEvent;
    static inline Engine::Event<const std::string&> OnThemeChangedEvent;

    ThemeManager() = default;
    /// A manager with its settings assigned (otherwise "UIThemeSettings" is loaded).
    explicit ThemeManager(UIThemeSettings settings) : uiThemeSettings(std::move(settings)) {}

    std::string currentThemeName;
    /// The settings while initialising; released afterwards.
    std::optional<UIThemeSettings> uiThemeSettings;
    std::shared_ptr<const UITheme> currentUITheme;
    std::vector<Engine::Color> blockColors;
    bool hasInitialised = false;
    bool UIThemeEnabled = false;

    Engine::Color GetThemeColorWithTag(std::string_view colorTag) const;
    std::string GetThemeSpriteWithTag(std::string_view spriteTag) const;
    /// The sprite lookup the board, the pieces and the tutorial use.
    std::string GetBlockSpriteWithTag(std::string_view spriteTag) const;
    /// Entry `index` of `blockColors`; white (and a warning) outside the list.
    Engine::Color getColor(int index) const;

    const UITheme* GetCurrentTheme() const { return currentUITheme.get(); }
    const std::string& GetCurrentThemeName() const { return currentThemeName; }

    void SetTheme(const ThemeConfig& themeSetting);
    void Initialise();

    /// The "ThemeUnlockStatus_" key of a theme.
    static std::string UnlockKey(std::string_view themeName);

protected:
    void OnCreated() override;

private:
    void MakeCurrent(std::shared_ptr<const UITheme> theme);
};

}  // namespace Tessera
