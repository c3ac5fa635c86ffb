/*
 * Reads the settings record, then fills in the theme of each config that names an asset, so
 * callers of Load get both together.
 */
#include "theme/UIThemeSettings.h"

#include <map>
#include <string>

#include "platform/Assets.h"

namespace Tessera {

UIThemeSettings UIThemeSettings::Load(std::string_view name) {
    auto settings = Engine::Assets::LoadRecord<UIThemeSettings>(name);
    settings.LoadThemes();
    return settings;
}

void UIThemeSettings::LoadThemes() {
    // Two configs naming one asset share the loaded theme.
    std::map<std::string, std::shared_ptr<const UITheme>, std::less<>> loaded;
    for (ThemeConfig& config : allThemeConfigs) {
        // uiTheme stays as it was, normally null, and IsListed then leaves the config out.
        if (config.uiThemeAsset.empty())
            continue;
        auto it = loaded.find(config.uiThemeAsset);
        if (it == loaded.end()) {
            auto theme = std::make_shared<const UITheme>(
                Engine::Assets::LoadRecord<UITheme>(config.uiThemeAsset));
            it = loaded.emplace(config.uiThemeAsset, std::move(theme)).first;
        }
        // Shares ownership, so the theme outlives the local map.
        config.uiTheme = it->second;
    }
}

}  // namespace Tessera
