/*
 * Builds a complete PNG file in memory, then writes it to disk in one go. Encode lays down the
 * signature and three chunks (header, compressed rows, end mark), each framed by the same helper.
 * An empty result means that compression failed, and Write finds that out before it opens the
 * file, so an existing file is not truncated in that case.
 */
#include "platform/sdl/PngWriter.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

namespace Engine {
namespace {

// PNG numbers have their highest byte first: 540 is written as 00 00 02 1C.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data,
           std::size_t size) {
    // The length counts the data alone, while the checksum also covers the four type bytes, which
    // is why start is taken after the length.
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0)
        out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(const PixelImage& image) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::uint8_t header[13] = {};
    const auto w = static_cast<std::uint32_t>(image.width);
    const auto h = static_cast<std::uint32_t>(image.height);
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
        header[4 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    Chunk(out, "IHDR", header, sizeof header);

    // Each row starts with filter type 0 (none).
    const std::size_t stride = w * 4;
    std::vector<std::uint8_t> raw;
    // The extra byte per row is the filter type: 540x960 pixels need (2160 + 1) * 960 = 2,074,560
    // bytes.
    raw.reserve((stride + 1) * h);
    for (std::uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);
        const std::uint8_t* row = image.rgba.data() + y * stride;
        raw.insert(raw.end(), row, row + stride);
    }
    // compressBound gives the worst case, and compress2 then lowers packedSize to the bytes really
    // used, so the chunk below takes packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        return {};
    }
    Chunk(out, "IDAT", packed.data(), packedSize);
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

bool PngWriter::Write(const std::filesystem::path& path, const PixelImage& image,
                      std::string* error) {
    const std::vector<std::uint8_t> bytes = Encode(image);
    if (bytes.empty()) {
        if (error)
            *error = "could not compress the image";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (error)
            *error = "cannot open " + path.string() + " for writing: " + std::strerror(errno);
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only in the check that
    // follows.
    file.close();
    if (!file) {
        if (error)
            *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace Engine
