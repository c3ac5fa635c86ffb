#pragma once

#include <string>

#include "platform/Component.h"
#include "theme/ThemeConfig.h"

namespace Tessera {

/// The theme selection screen: one button per listed theme, built from a template the first
/// time the screen is shown.
class SelectTheme : public Engine::Component {
public:
    /// The registered template of one theme button (it carries a ThemeButton).
    std::string themeButtonTemplate = "ThemeButton";
    Engine::Ref<Engine::SceneObject> themeListContent;
    /// Distance between two buttons of the list, from the top of the list down.
    float itemSpacing = 0.0f;

    void PrepareThemeSelectionScreen();
    Engine::SceneObject* GetThemeButton(const ThemeConfig& setting, int defaultUnlockStatus,
                                        bool isActive);
    void OnCloseButtonPressed();

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnDisabled() override;
};

}  // namespace Tessera
