#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Text.h"
#include "platform/TextLayout.h"

namespace Engine {

/// How much the text caches hold, and the sizes a scaled text is rendered at. The one place
/// to tune them.
struct TextCacheSettings {
    /// Bytes of rendered texts kept (four a pixel). What the frame being drawn has drawn is
    /// never dropped, so a frame that draws more than this goes over until it ends.
    std::size_t textureBytes = 8u << 20;
    /// Fonts kept open, each a face at one pixel size.
    std::size_t fonts = 12;
    /// Text layouts kept.
    std::size_t layouts = 512;
    /// A text, layout or font not used in this many drawn frames is dropped whatever the room.
    std::uint64_t keepFrames = 120;
    /// A text whose objects are scaled is rendered at the nearest of this many scale steps per
    /// doubling and its quad is scaled the rest of the way, so a text that pops or grows uses a
    /// few textures instead of one per frame.
    int stepsPerOctave = 4;
    /// The smallest step: a text shrinking below it is drawn from the texture of this step.
    float smallestStep = 0.25f;
};

/// Texts as textures through SDL2_ttf: white glyphs, tinted when drawn. Fonts are opened per
/// pixel size on first use; rendered texts, layouts and open fonts are kept in caches bounded
/// by TextCacheSettings, the least recently used dropped first.
class TextRenderer {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer, TextCacheSettings settings = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Finds the font files (see FontSettings); false with the reason when none is found.
    bool Open(std::string& error);
    bool IsOpen() const { return !regularPath_.empty(); }

    /// The scale (screen pixels per unit) a text drawn at `scale` is laid out and rendered at,
    /// where `restScale` is its scale with every object scale 1: `scale` itself at rest, else
    /// the nearest scale step (see TextCacheSettings).
    float RenderScale(float scale, float restScale) const;

    /// The text rendered at a pixel size, wrapped at `wrapPixels` (0: no wrapping), or nullptr
    /// for an empty text or a failure (logged once). Kept at least until the frame ends.
    const Rendered* Render(std::string_view text, int pixelSize, bool bold, int wrapPixels,
                           HorizontalAlign align);
    /// A layout's lines rendered at its size, one under the other.
    const Rendered* Render(const TextLayout& layout, bool bold, HorizontalAlign align);
    /// Where a text goes in a rectangle of `widthPixels` x `heightPixels`: its size between
    /// `pixelSize` and `minPixelSize` and its lines (see TextLayout). Kept at least until the
    /// frame ends.
    const TextLayout& Layout(const std::string& text, int pixelSize, int minPixelSize, bool bold,
                             int widthPixels, int heightPixels);
    /// Ends a drawn frame: drops what was not used for a while, then the least recently used
    /// until the caches are within their bounds.
    void EndFrame();

    /// The font file a text is drawn with: the main face when it has a glyph for every
    /// character, else the first fallback that has them all, else the one that has the most.
    std::string FontPathFor(const std::string& text, bool bold);
    /// The characters of a text that no font found has a glyph for (line breaks and other
    /// controls aside), each once, in the order they first appear.
    std::vector<std::uint32_t> Uncovered(const std::string& text);
    /// The characters of a text that the one face it is drawn in has no glyph for: a text
    /// mixing scripts shows a box for each, even where another face has the glyph.
    std::vector<std::uint32_t> Unshown(const std::string& text);
    /// The font files listed that were not found (Fonts.json's fallbacks).
    const std::vector<std::string>& MissingFonts() const { return missingPaths_; }

    /// What the caches did since the renderer was made, and what they hold now.
    struct Stats {
        std::uint64_t hits = 0;       // texts found rendered
        std::uint64_t renders = 0;    // texts rendered into a new texture
        std::uint64_t fontOpens = 0;  // font sizes opened
        std::size_t textures = 0;
        std::size_t textureBytes = 0;
        std::size_t fonts = 0;
        std::size_t layouts = 0;
    };
    Stats GetStats() const;
    const TextCacheSettings& Settings() const { return settings_; }

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    struct LaidOut {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };

    // Face 0 is the main (regular or bold) face, 1.. the fallbacks.
    TTF_Font* Font(std::size_t face, int pixelSize, bool bold);
    std::size_t FaceFor(const std::string& text, bool bold);
    const std::string& PathOf(std::size_t face, bool bold) const;
    // Releases a rendered text about to leave the cache.
    void Release(Rendered& r);

    using Key = std::tuple<std::string, int, bool, int, int>;
    using LayoutKey = std::tuple<std::string, int, int, bool, int, int>;
    SDL_Renderer* renderer_;
    TextCacheSettings settings_;
    TextLayout::Wrapping wrapping_ = TextLayout::Wrapping::Greedy;
    std::string regularPath_;
    std::string boldPath_;
    std::vector<std::string> fallbackPaths_;
    std::vector<std::string> missingPaths_;
    std::map<std::tuple<std::size_t, int, bool>, OpenFont> fonts_;
    // Counts font uses, the order in which open fonts are closed.
    std::uint64_t fontTick_ = 0;
    // Looked up by a view of the text, so finding a cached text copies nothing.
    std::map<Key, Rendered, std::less<>> cache_;
    std::size_t cacheBytes_ = 0;
    std::map<LayoutKey, LaidOut, std::less<>> layouts_;
    // A layout's lines joined, reused so that drawing a laid-out text allocates nothing.
    std::string joined_;
    std::uint64_t frame_ = 0;
    std::uint64_t hits_ = 0;
    std::uint64_t renders_ = 0;
    std::uint64_t fontOpens_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Engine
