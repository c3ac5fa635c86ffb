#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "theme/ColorThemeTag.h"
#include "theme/SpriteThemeTag.h"

namespace Tessera {

/// A theme asset ("UIThemes/...") : its tagged colours and sprites, searched in order.
struct UITheme {
    std::vector<ColorThemeTag> colorTags;
    std::vector<SpriteThemeTag> spriteTags;
    /// Piece colours by index (tag "B3" uses entry 2); they travel with the theme so a theme
    /// built for colour-vision deficiencies also tints previews and effects in its own colours.
    std::vector<Engine::Color> blockColors;
    /// Marks a theme whose block colours must stay apart under the common colour-vision
    /// deficiencies and whose block sprites each carry a distinct mark (the asset check holds it).
    bool colorVisionSafe = false;

    /// The colour of the first entry named exactly `tag`, or nullptr.
    const Engine::Color* FindColor(std::string_view tag) const;
    /// The sprite of the first entry named exactly `tag`, or nullptr.
    const std::string* FindSprite(std::string_view tag) const;

    template <class V>
    void Visit(V& v) {
        v("colorVisionSafe", colorVisionSafe);
        v("colorTags", colorTags);
        v("spriteTags", spriteTags);
        v("blockColors", blockColors);
    }
};

}  // namespace Tessera
