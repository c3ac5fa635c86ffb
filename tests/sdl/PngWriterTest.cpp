/*
 * Encodes a small image as PNG and takes the bytes apart again with zlib, so that the chunk
 * layout, the checksums and the pixels are checked without the encoder's own code. A second test
 * covers a path that cannot be written.
 */
#include "platform/sdl/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

using Engine::PixelImage;

namespace {
// PNG stores its numbers with the highest byte first; the caller must leave four readable bytes
// from `at`.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
}  // namespace

TEST(PngWriter, EncodesChunksWithValidCrcAndThePixels) {
    PixelImage img(3, 2);
    // The 24 bytes run from 0 to 161, so all differ and a swapped channel or row would show.
    for (std::size_t i = 0; i < img.rgba.size(); ++i)
        img.rgba[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<std::uint8_t> png = Engine::PngWriter::Encode(img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
    std::vector<std::uint8_t> idat;
    std::vector<std::string> types;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t size = U32(png, at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        types.push_back(type);
        // The checksum covers the four type bytes and the data, but not the length.
        const uLong crc = crc32(0L, png.data() + at + 4, size + 4);
        EXPECT_EQ(U32(png, at + 8 + size), crc) << type;
        if (type == "IHDR") {
            EXPECT_EQ(U32(png, at + 8), 3u);
            EXPECT_EQ(U32(png, at + 12), 2u);
        }
        if (type == "IDAT")
            idat.insert(idat.end(), png.begin() + at + 8, png.begin() + at + 8 + size);
        // Length, type and checksum take four bytes each, around `size` bytes of data.
        at += 12 + size;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Each row is one filter byte and three pixels of four bytes, 13 in all, so two rows make 26.
    std::vector<std::uint8_t> raw(2 * (1 + 3 * 4));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, idat.data(), idat.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(raw[y * 13], 0) << "filter byte";
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(raw[y * 13 + 1 + i], img.rgba[y * 12 + i]);
    }
}

TEST(PngWriter, ReportsAFileThatCannotBeWritten) {
    std::string error;
    EXPECT_FALSE(Engine::PngWriter::Write("/nonexistent-folder/x.png", PixelImage(1, 1), &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}
