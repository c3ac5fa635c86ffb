#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// An image in memory: rows top to bottom, four bytes per pixel in R, G, B, A order,
/// straight (not premultiplied) alpha.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* At(int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    const std::uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace Engine
