#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/SpriteDescription.h"

namespace Tessera {

using Engine::Color;
using Engine::SpriteDescription;

/// A sprite told by its look instead of its layers: what it is (`kind`: "block", "emptyCell",
/// "bomb", "themeSample"), how it is painted (`style`: "rounded", "flat", "glossy", "wood"), its
/// colour, a mark drawn on it ("none", "dot", "cross", "triangle", "square", "diamond", "star",
/// "stripes", "ring") and, for a theme sample, the colours of the blocks shown on it.
/// SpriteLooks turns a look into layers.
struct SpriteLook {
    std::string sprite;
    std::string kind = "block";
    std::string style = "rounded";
    Color color = Color::White();
    std::string mark = "none";
    std::vector<Color> blocks;
    /// Pixel size (0: the kind's usual size).
    int size = 0;

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("kind", kind);
        v("style", style);
        v("color", color);
        v("mark", mark);
        v("blocks", blocks);
        v("size", size);
    }
};

/// A file under assets/sprites/ holds a family of sprites, told by layers or by looks.
struct SpriteFamily {
    std::vector<SpriteDescription> sprites;
    std::vector<SpriteLook> looks;

    template <class V>
    void Visit(V& v) {
        v("sprites", sprites);
        v("looks", looks);
    }
};

/// Turns a sprite look into the layers the rasterizer paints: the style gives the body (its
/// corners, bevel, gloss or grain), the kind what is drawn on it, the mark a symbol in a colour
/// that stands out from the body, so that blocks can be told apart without their colour.
class SpriteLooks {
public:
    /// The description, or nothing with `error` naming the unknown kind, style or mark.
    static std::optional<SpriteDescription> Expand(const SpriteLook& look, std::string& error);
    static bool IsMark(std::string_view mark);
};

}  // namespace Tessera
