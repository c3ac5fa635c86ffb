#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/PixelImage.h"

namespace Engine {

/// Writes RGBA images as PNG files (8 bits per channel, no filtering, zlib compression).
/// The output depends on the pixels only, so equal frames give byte-identical files.
class PngWriter {
public:
    static std::vector<std::uint8_t> Encode(const PixelImage& image);
    /// False (with the reason in `error`) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const PixelImage& image,
                      std::string* error = nullptr);
};

}  // namespace Engine
