#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Text.h"
#include "platform/TextLayout.h"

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
    /// Where a text goes in a rectangle of `widthPixels` x `heightPixels`: its size between
    /// `pixelSize` and `minPixelSize` and its lines (see TextLayout). Kept while drawn.
    const TextLayout& Layout(const std::string& text, int pixelSize, int minPixelSize, bool bold,
                             int widthPixels, int heightPixels);
    /// Drops the texts not drawn in the last frames.
    void EndFrame();

    /// The font file a text is drawn with: the main face when it has a glyph for every
    /// character, else the first fallback that has them all, else the one that has the most.
    std::string FontPathFor(const std::string& text, bool bold);
    /// The characters of a text that no font found has a glyph for (line breaks and other
    /// controls aside), each once, in the order they first appear.
    std::vector<std::uint32_t> Uncovered(const std::string& text);
    /// The font files listed that were not found (Fonts.json's fallbacks).
    const std::vector<std::string>& MissingFonts() const { return missingPaths_; }

private:
    // Face 0 is the main (regular or bold) face, 1.. the fallbacks.
    TTF_Font* Font(std::size_t face, int pixelSize, bool bold);
    std::size_t FaceFor(const std::string& text, int pixelSize, bool bold);
    const std::string& PathOf(std::size_t face, bool bold) const;

    using Key = std::tuple<std::string, int, bool, int, int>;
    SDL_Renderer* renderer_;
    std::string regularPath_;
    std::string boldPath_;
    std::vector<std::string> fallbackPaths_;
    std::vector<std::string> missingPaths_;
    std::map<std::tuple<std::size_t, int, bool>, TTF_Font*> fonts_;
    // Looked up by a view of the text, so finding a cached text copies nothing.
    std::map<Key, Rendered, std::less<>> cache_;
    using LayoutKey = std::tuple<std::string, int, int, bool, int, int>;
    std::map<LayoutKey, std::pair<TextLayout, std::uint64_t>> layouts_;
    std::uint64_t frame_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Engine
