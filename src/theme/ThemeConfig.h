#pragma once

#include <memory>
#include <string>

#include "theme/UITheme.h"

namespace Tessera {

/// One selectable theme of the settings asset.
struct ThemeConfig {
    bool isEnabled = true;
    std::string themeName;
    /// Sample picture shown in the theme list (a sprite name).
    std::string demoSprite;
    /// Name of the theme asset ("UIThemes/Candy"); loaded into `uiTheme` with the settings.
    std::string uiThemeAsset;
    /// 1 = free from the start; anything else must be unlocked with gems.
    int defaultStatus = 0;
    int unlockCost = 0;

    /// The loaded theme; empty when `uiThemeAsset` names none.
    std::shared_ptr<const UITheme> uiTheme;

    bool IsListed() const { return isEnabled && !themeName.empty() && uiTheme != nullptr; }
    bool IsFree() const { return defaultStatus == 1; }

    template <class V>
    void Visit(V& v) {
        v("isEnabled", isEnabled);
        v("themeName", themeName);
        v("demoSprite", demoSprite);
        v("uiTheme", uiThemeAsset);
        v("defaultStatus", defaultStatus);
        v("unlockCost", unlockCost);
    }
};

}  // namespace Tessera
