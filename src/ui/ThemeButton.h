#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "theme/ThemeConfig.h"

namespace Tessera {

/// One theme of the theme list: a locked theme is bought with gems, an unlocked one is applied
/// by a press, and the active one carries a border. Colours come from the listed theme itself.
class ThemeButton : public Engine::Component {
public:
    static constexpr const char* kUpdateUIAfterUnlock = "UpdateUIAfterUnlock";
    static constexpr double kUnlockRevealSeconds = 1.2;

    ThemeConfig currentSelectedTheme;
    Engine::Ref<Engine::Text> txtThemeName;
    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Image> imgBlockSample;
    Engine::Ref<Engine::Button> btnSelect;
    Engine::Ref<Engine::Button> btnUnlock;
    Engine::Ref<Engine::Button> btnActive;
    Engine::Ref<Engine::SceneObject> imgBorder;
    Engine::Ref<Engine::SceneObject> gemsIcon;
    Engine::Ref<Engine::Text> txtUnlockPrice;
    bool isActiveTheme = false;
    bool isUnlockedTheme = false;

    void SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive);
    void OnThemeButtonPressed();
    void UnlockTheme();
    void UpdateUIAfterUnlock();
    void OnThemeChanged(const std::string& themeName);
    /// The theme's name, in the game's language when the settings localize every text.
    void ShowThemeName();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;
};

}  // namespace Tessera
