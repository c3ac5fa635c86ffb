// A sprite description file on any text: it must read, or be reported as a problem, and every
// sprite and look it yields must paint, to the same bytes whether every pixel is sampled or
// only the edges. Large sprites are only read, not painted, to keep the run fast; the painter
// has no size-dependent branches past its bounds checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/sdl/SpriteRasterizer.h"
#include "theme/SpriteLibrary.h"
#include "theme/SpriteLooks.h"

namespace {
// Painting only the edge pixels' samples must give the bytes of sampling every pixel.
void Paint(const Engine::SpriteDescription& d) {
    using Engine::SpriteRasterizer;
    if (d.width * d.height > 64 * 64)
        return;
    if (SpriteRasterizer::Rasterize(d).rgba !=
        SpriteRasterizer::Rasterize(d, SpriteRasterizer::Sampling::EveryPixel).rgba)
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchAssets assets;
    assets.Put("sprites/fuzz.json", AsText(data, size));
    std::vector<std::string> problems;
    for (const Engine::SpriteDescription& d : Tessera::SpriteLibrary::LoadAll(problems))
        Paint(d);
    for (const Tessera::SpriteLook& look : Tessera::SpriteLibrary::LoadLooks(problems)) {
        std::string error;
        if (auto d = Tessera::SpriteLooks::Expand(look, error))
            Paint(*d);
    }
    return 0;
}
