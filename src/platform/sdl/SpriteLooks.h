#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/SpriteDescription.h"

namespace Engine {

/// Turns a sprite look into the layers the rasterizer paints: the style gives the body (its
/// corners, bevel, gloss or grain), the kind what is drawn on it, the mark a symbol in a colour
/// that stands out from the body, so that blocks can be told apart without their colour.
class SpriteLooks {
public:
    /// The description, or nothing with `error` naming the unknown kind, style or mark.
    static std::optional<SpriteDescription> Expand(const SpriteLook& look, std::string& error);
    static bool IsMark(std::string_view mark);
};

}  // namespace Engine
