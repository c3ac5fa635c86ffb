#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "theme/ThemeConfig.h"

namespace Tessera {

/// The theme selection screen: a recycling list of the listed themes (the list content must
/// sit in a scroll view), built from a template the first time the screen is shown.
class SelectTheme : public Engine::Component {
public:
    /// The registered template of one theme button (it carries a ThemeButton).
    std::string themeButtonTemplate = "ThemeButton";
    Engine::Ref<Engine::SceneObject> themeListContent;
    /// Distance between two buttons of the list, from the top of the list down.
    float itemSpacing = 0.0f;

    void PrepareThemeSelectionScreen();
    /// Gives a row of the recycling list its theme.
    Engine::SceneObject* GetThemeButton(Engine::SceneObject* row, const ThemeConfig& setting,
                                        bool isActive);
    void OnCloseButtonPressed();

protected:
    void OnEnabled() override;
    void OnFirstUpdate() override;
    void OnDisabled() override;

private:
    std::vector<ThemeConfig> themes_;
};

}  // namespace Tessera
