// quadrix-icon: draws the web page's app icon from the game's own block sprites: four blocks
// of a tray piece on the page's background, with a margin that keeps them inside the circle a
// phone may cut a "maskable" icon to.
//   quadrix-icon SIZE OUT.png      (web/icon-192.png and web/icon-512.png come from it)
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SpriteRasterizer.h"
#include "theme/SpriteLibrary.h"

namespace {

// The page's background (web/manifest.webmanifest) and the piece: an L of four blocks.
constexpr std::uint8_t kBackground[3] = {0x1d, 0x22, 0x33};
struct Placed {
    const char* sprite;
    int column, row;
};
constexpr Placed kPiece[] = {
    {"Block_Blue", 0, 0}, {"Block_Green", 0, 1}, {"Block_Orange", 0, 2}, {"Block_Yellow", 1, 2}};

void Blend(Engine::PixelImage& into, const Engine::PixelImage& block, int x0, int y0) {
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            const std::uint8_t* s = block.At(x, y);
            std::uint8_t* d = into.At(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((s[c] * s[3] + d[c] * (255 - s[3])) / 255);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 2048) {
        std::cerr << "usage: quadrix-icon SIZE OUT.png   (SIZE 16..2048)\n";
        return 2;
    }
    Engine::Assets::SetRoot(Engine::Assets::ResolveRoot(std::nullopt, argv[0]));
    std::vector<std::string> problems;
    const auto sprites = Tessera::SpriteLibrary::LoadAll(problems);
    for (const std::string& p : problems)
        std::cerr << "quadrix-icon: " << p << "\n";

    Engine::PixelImage icon(size, size);
    for (int i = 0; i < size * size; ++i) {
        std::copy(kBackground, kBackground + 3, icon.rgba.data() + i * 4);
        icon.rgba[i * 4 + 3] = 255;
    }
    // Three rows of blocks fill the middle 60 %, inside a maskable icon's safe circle.
    const int cell = size * 20 / 100;
    const int left = (size - 2 * cell) / 2;
    const int top = (size - 3 * cell) / 2;
    for (const Placed& p : kPiece) {
        const auto found = std::find_if(sprites.begin(), sprites.end(),
                                        [&](const auto& s) { return s.name == p.sprite; });
        if (found == sprites.end()) {
            std::cerr << "quadrix-icon: no sprite " << p.sprite << "\n";
            return 1;
        }
        Engine::SpriteDescription block = *found;
        block.width = block.height = cell;
        Blend(icon, Engine::SpriteRasterizer::Rasterize(block), left + p.column * cell,
              top + p.row * cell);
    }
    std::string error;
    if (!Engine::PngWriter::Write(argv[2], icon, &error)) {
        std::cerr << "quadrix-icon: " << error << "\n";
        return 1;
    }
    return 0;
}
