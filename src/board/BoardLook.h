#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Tessera {

/// The theme lookups of the board and the pieces, in one place.
class BoardLook {
public:
    /// The sprite of a block sprite tag ("B3").
    static std::string BlockSprite(std::string_view tag);
    /// The piece colour of a tag: theme colour n - 1 for a tag of one character and number n.
    static Engine::Color BlockColor(std::string_view tag);
    /// The decimal number after the tag's first character, or 0 when there is none.
    static int TagNumber(std::string_view tag);
    /// The frame of a landing preview's ghost: the theme's "PreviewGhost" colour.
    static Engine::Color GhostFrameColor();
    /// A ghost's frame over the whole of `parent` (the ghost frame sprite, tinted by the caller,
    /// letting the pointer through).
    static Engine::Image* AddGhostFrame(Engine::SceneObject& parent);
    /// The background colour of an empty cell (also what a cleared cell's background ends at).
    static Engine::Color EmptyCellColor() { return {0.34f, 0.34f, 0.34f, 1.0f}; }
};

}  // namespace Tessera
