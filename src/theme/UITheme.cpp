/*
 * Finds tags by linear search and returns pointers into the theme's own lists, valid only while
 * the theme lives and those lists stay unchanged.
 */
#include "theme/UITheme.h"

namespace Tessera {

const Engine::Color* UITheme::FindColor(std::string_view tag) const {
    for (const ColorThemeTag& t : colorTags) {
        if (t.tagName == tag)
            return &t.tagColor;
    }
    return nullptr;
}

const std::string* UITheme::FindSprite(std::string_view tag) const {
    for (const SpriteThemeTag& t : spriteTags) {
        if (t.tagName == tag)
            return &t.tagSprite;
    }
    return nullptr;
}

}  // namespace Tessera
