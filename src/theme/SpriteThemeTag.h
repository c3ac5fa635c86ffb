#pragma once

#include <string>
#include <utility>

namespace Tessera {

/// One named sprite of a theme; sprites are referred to by their names.
struct SpriteThemeTag {
    std::string tagName;
    std::string tagSprite;

    template <class V>
    void Visit(V& v) {
        v("tagName", tagName);
        v("tagSprite", tagSprite);
    }
};

}  // namespace Tessera
