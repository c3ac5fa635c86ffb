#pragma once

#include <string>
#include <utility>

#include "platform/Math.h"

namespace Tessera {

/// One named colour of a theme.
struct ColorThemeTag {
    std::string tagName;
    Engine::Color tagColor;

    template <class V>
    void Visit(V& v) {
        v("tagName", tagName);
        v("tagColor", tagColor);
    }
};

}  // namespace Tessera
