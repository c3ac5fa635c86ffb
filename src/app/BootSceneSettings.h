#pragma once

#include <string>

#include "platform/Math.h"

namespace Tessera {

/// The scene's background, version label and popup edge: assets/BootScene.json.
struct BootSceneSettings {
    Engine::Color backgroundColor{0.10f, 0.12f, 0.22f, 1.0f};
    std::string backgroundSprite;
    /// "{version}" is replaced with the program's version.
    std::string versionFormat = "v{version}";
    Engine::Color versionColor{1.0f, 1.0f, 1.0f, 0.6f};
    float versionFontSize = 36.0f;
    /// The edge around a popup's panel, in canvas units (0: none).
    float popupEdgeWidth = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("backgroundColor", backgroundColor);
        v("backgroundSprite", backgroundSprite);
        v("versionFormat", versionFormat);
        v("versionColor", versionColor);
        v("versionFontSize", versionFontSize);
        v("popupEdgeWidth", popupEdgeWidth);
    }
};

}  // namespace Tessera
