#pragma once

#include "platform/SpriteDescription.h"
#include "platform/sdl/PixelImage.h"

namespace Engine {

/// Paints a sprite description into pixels, layer over layer, with 4 x 4 samples per pixel for
/// smooth edges. Pure arithmetic: the same description always gives the same bytes.
class SpriteRasterizer {
public:
    /// Which pixels test their 16 samples one by one. `EdgePixels` tests only those that a
    /// layer's edge may cross and counts the others as fully in or out, which gives the same
    /// bytes as `EveryPixel` in a fraction of the time; `EveryPixel` is there to check that.
    enum class Sampling { EdgePixels, EveryPixel };

    /// Sizes outside 1..2048 are clamped so that a typo cannot exhaust memory.
    static PixelImage Rasterize(const SpriteDescription& description,
                                Sampling sampling = Sampling::EdgePixels);
    /// A checker of magenta and black, drawn where a sprite is missing.
    static PixelImage Placeholder(int size = 32);
};

}  // namespace Engine
