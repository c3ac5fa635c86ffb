#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/Text.h"

namespace Engine {

/// Texts as textures through SDL2_ttf: white glyphs, tinted when drawn. Fonts are opened per
/// pixel size on first use; rendered texts are cached and dropped when unused for a while.
class TextRenderer {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Finds the font files (see FontSettings); false with the reason when none is found.
    bool Open(std::string& error);
    bool IsOpen() const { return !regularPath_.empty(); }

    /// The text rendered at a pixel size, wrapped at `wrapPixels` (0: no wrapping), or nullptr
    /// for an empty text or a failure (logged once).
    const Rendered* Render(const std::string& text, int pixelSize, bool bold, int wrapPixels,
                           HorizontalAlign align);
    /// Drops the texts not drawn in the last frames.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, bool bold);

    using Key = std::tuple<std::string, int, bool, int, int>;
    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Rendered> cache_;
    std::uint64_t frame_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Engine
