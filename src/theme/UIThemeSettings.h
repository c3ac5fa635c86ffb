#pragma once

#include <string_view>
#include <vector>

#include "theme/ThemeConfig.h"

namespace Tessera {

/// The settings asset "UIThemeSettings".
struct UIThemeSettings {
    bool useUIThemes = true;
    /// Index of the default theme counted among the free, listed themes only.
    int defaultTheme = 0;
    std::vector<ThemeConfig> allThemeConfigs;

    /// Reads the asset and every theme asset it names (AssetError on any fault).
    static UIThemeSettings Load(std::string_view name = "UIThemeSettings");
    /// Reads the theme asset of every config that names one.
    void LoadThemes();

    template <class V>
    void Visit(V& v) {
        v("useUIThemes", useUIThemes);
        v("defaultTheme", defaultTheme);
        v("allThemeConfigs", allThemeConfigs);
    }
};

}  // namespace Tessera
