#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/sdl/FontSettings.h"

namespace Engine {
namespace {

// Whether a font has a glyph does not depend on its size: fonts are asked at this one.
constexpr int kProbePixels = 16;

// Erases the least recently used entry of a cache that was last used before `keepFrom`,
// after `drop` has released what it holds; false when every entry is newer.
template <class Map, class Drop>
bool DropOldest(Map& map, std::uint64_t keepFrom, Drop drop) {
    // With keepFrom 7 and entries last used at 5, 6 and 7, the one at 5 goes. With only the 7 left
    // nothing does, and the false result ends the callers' loops.
    auto oldest = map.end();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->second.lastUsed < keepFrom &&
            (oldest == map.end() || it->second.lastUsed < oldest->second.lastUsed))
            oldest = it;
    }
    if (oldest == map.end())
        return false;
    drop(oldest->second);
    map.erase(oldest);
    return true;
}

// Erases the entries not used for more than `keepFrames` frames.
template <class Map, class Drop>
void DropUnused(Map& map, std::uint64_t frame, std::uint64_t keepFrames, Drop drop) {
    for (auto it = map.begin(); it != map.end();) {
        // The subtraction is unsigned: lastUsed must not be ahead of frame, or the age would wrap
        // to a huge number and the entry would go at once.
        if (frame - it->second.lastUsed > keepFrames) {
            drop(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t BytesOf(const TextRenderer::Rendered& r) {
    // Widened before multiplying, so that large sizes do not overflow int. A 200 x 50 text counts
    // as 40000 bytes.
    return static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
}

std::string FirstExisting(const char* envName, const std::vector<std::string>& candidates) {
    // A value set in the environment wins over the list and is returned without a look at the
    // disk; an empty one counts as unset.
    if (const char* env = std::getenv(envName); env != nullptr && *env != '\0')
        return env;
    std::error_code ec;
    for (const std::string& c : candidates) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        if (std::filesystem::is_regular_file(c, ec))
            return c;
    }
    return {};
}

// The characters of a text, each once in the order they first appear, that `has` finds no glyph
// for; line breaks and other controls are layout, not glyphs.
template <class HasGlyph>
std::vector<std::uint32_t> Missing(const std::string& text, HasGlyph has) {
    std::vector<std::uint32_t> out;
    for (char32_t c : Utf8::CodePoints(text)) {
        if (c < 0x20 || std::find(out.begin(), out.end(), c) != out.end())
            continue;
        if (!has(c))
            out.push_back(c);
    }
    return out;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, TextCacheSettings settings)
    : renderer_(renderer), settings_(settings) {}

TextRenderer::~TextRenderer() {
    for (auto& [_, r] : cache_)
        SDL_DestroyTexture(r.texture);
    for (auto& [_, f] : fonts_) {
        // A font that failed to open is kept as a null entry.
        if (f.font != nullptr)
            TTF_CloseFont(f.font);
    }
}

bool TextRenderer::Open(std::string& error) {
    FontSettings settings;
    if (Assets::Exists("Fonts", ".json"))
        settings = Assets::LoadRecord<FontSettings>("Fonts");
    wrapping_ =
        settings.balancedLines ? TextLayout::Wrapping::Balanced : TextLayout::Wrapping::Greedy;
    regularPath_ = FirstExisting("QUADRIX_FONT", settings.regular);
    boldPath_ = FirstExisting("QUADRIX_FONT_BOLD", settings.bold);
    if (regularPath_.empty()) {
        error = "no text font found (install fonts-dejavu-core, or set QUADRIX_FONT)";
        return false;
    }
    if (boldPath_.empty())
        boldPath_ = regularPath_;
    fallbackPaths_.clear();
    missingPaths_.clear();
    std::error_code ec;
    for (const std::string& f : settings.fallback) {
        if (std::filesystem::is_regular_file(f, ec))
            fallbackPaths_.push_back(f);
        else
            missingPaths_.push_back(f);
    }
    return true;
}

const std::string& TextRenderer::PathOf(std::size_t face, bool bold) const {
    // Face 1 is fallbackPaths_[0]; a number past the list gives the main face rather than reading
    // out of bounds.
    if (face == 0 || face > fallbackPaths_.size())
        return bold ? boldPath_ : regularPath_;
    return fallbackPaths_[face - 1];
}

// Counts the characters each face can draw and stops at the first that has them all. If three
// faces have 3, 4 and 4 of 5 characters, face 1 wins, as a tie leaves the earlier face in place.
// An empty text gets the first face that opens, and the answer is 0 when none does.
std::size_t TextRenderer::FaceFor(const std::string& text, bool bold) {
    const std::vector<char32_t> chars = Utf8::CodePoints(text);
    std::size_t best = 0;
    std::size_t bestCount = 0;
    for (std::size_t face = 0; face <= fallbackPaths_.size(); ++face) {
        TTF_Font* font = Font(face, kProbePixels, bold);
        if (font == nullptr)
            continue;
        std::size_t count = 0;
        for (char32_t c : chars) {
            // Line breaks and other controls are layout, not glyphs.
            if (c < 0x20 || TTF_GlyphIsProvided32(font, c))
                ++count;
        }
        if (count == chars.size())
            return face;
        if (count > bestCount) {
            best = face;
            bestCount = count;
        }
    }
    return best;
}

std::string TextRenderer::FontPathFor(const std::string& text, bool bold) {
    if (!IsOpen())
        return {};
    return PathOf(FaceFor(text, bold), bold);
}

std::vector<std::uint32_t> TextRenderer::Uncovered(const std::string& text) {
    if (!IsOpen())
        return {};
    return Missing(text, [this](char32_t c) {
        for (std::size_t face = 0; face <= fallbackPaths_.size(); ++face) {
            TTF_Font* font = Font(face, kProbePixels, false);
            if (font != nullptr && TTF_GlyphIsProvided32(font, c))
                return true;
        }
        return false;
    });
}

std::vector<std::uint32_t> TextRenderer::Unshown(const std::string& text) {
    if (!IsOpen())
        return {};
    const std::size_t face = FaceFor(text, false);
    return Missing(text, [this, face](char32_t c) {
        // Asked again for each character: the cache may close a font between calls.
        TTF_Font* font = Font(face, kProbePixels, false);
        return font != nullptr && TTF_GlyphIsProvided32(font, c);
    });
}

TTF_Font* TextRenderer::Font(std::size_t face, int pixelSize, bool bold) {
    // Fallback faces have no bold file of their own: one font serves both.
    if (face > 0)
        bold = false;
    const auto key = std::make_tuple(face, pixelSize, bold);
    // Fonts are used only within a call, never held across one: any of them may be closed.
    ++fontTick_;
    // A null font is a hit too: a file that failed is not tried again while its entry lasts.
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = fontTick_;
        return it->second.font;
    }
    // At a limit of 12 with 12 open, one is closed to make room. The current tick is newer than
    // every stored one, so no font is exempt, and a pointer from an earlier call may be dead
    // afterwards.
    while (fonts_.size() + 1 > std::max<std::size_t>(settings_.fonts, 1) &&
           DropOldest(fonts_, fontTick_, [](OpenFont& f) {
               if (f.font != nullptr)
                   TTF_CloseFont(f.font);
           })) {
    }
    const std::string& path = PathOf(face, bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    ++fontOpens_;
    if (font == nullptr && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Cannot open the text font " + path + ": " + TTF_GetError());
    }
    fonts_[key] = {font, fontTick_};
    return font;
}

float TextRenderer::RenderScale(float scale, float restScale) const {
    if (scale <= 0.0f || restScale <= 0.0f || settings_.stepsPerOctave <= 0)
        return scale;
    const float ratio = scale / restScale;
    // At rest, up to the rounding of the transforms, a text renders at its exact size.
    if (std::abs(ratio - 1.0f) <= 1e-3f)
        return scale;
    const auto steps = static_cast<float>(settings_.stepsPerOctave);
    // With 4 steps per octave a ratio of 1.3 has a log2 of 0.38, times 4 is 1.51, rounded to 2,
    // and 2^(2/4) is about 1.41.
    const float step = std::exp2(std::round(std::log2(ratio) * steps) / steps);
    return restScale * std::max(step, settings_.smallestStep);
}

const TextRenderer::Rendered* TextRenderer::Render(std::string_view text, int pixelSize, bool bold,
                                                   int wrapPixels, HorizontalAlign align) {
    if (text.empty() || !IsOpen())
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapPixels = std::max(wrapPixels, 0);
    const std::tuple<std::string_view, int, bool, int, int> lookup{
        text, pixelSize, bold, wrapPixels, static_cast<int>(align)};
    if (auto it = cache_.find(lookup); it != cache_.end()) {
        it->second.lastUsed = frame_;
        ++hits_;
        return &it->second;
    }
    ++renders_;
    // SDL_ttf needs a terminated string, which a view does not promise.
    const std::string owned(text);
    TTF_Font* font = Font(FaceFor(owned, bold), pixelSize, bold);
    if (font == nullptr)
        return nullptr;
    TTF_SetFontWrappedAlign(font, align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, static_cast<Uint32>(wrapPixels));
    if (surface == nullptr)
        return nullptr;
    const Rendered r{nullptr, surface->w, surface->h, frame_};
    // Room first, so the new texture never pushes out one this frame has drawn.
    while (cacheBytes_ + BytesOf(r) > settings_.textureBytes &&
           DropOldest(cache_, frame_, [this](Rendered& old) { Release(old); })) {
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the returned pointer stays good while other texts are added.
    Rendered& kept = cache_[Key{owned, pixelSize, bold, wrapPixels, static_cast<int>(align)}];
    kept = r;
    kept.texture = texture;
    cacheBytes_ += BytesOf(kept);
    return &kept;
}

const TextRenderer::Rendered* TextRenderer::Render(const TextLayout& layout, bool bold,
                                                   HorizontalAlign align) {
    joined_.clear();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (i > 0)
            joined_ += '\n';
        joined_ += layout.lines[i];
    }
    // The lines are already broken, so the wrap width is 0; wrapping again could split them
    // differently.
    return Render(joined_, layout.pixelSize, bold, 0, align);
}

const TextLayout& TextRenderer::Layout(const std::string& text, int pixelSize, int minPixelSize,
                                       bool bold, int widthPixels, int heightPixels) {
    const std::tuple<std::string_view, int, int, bool, int, int> lookup{
        text, pixelSize, minPixelSize, bold, widthPixels, heightPixels};
    if (auto it = layouts_.find(lookup); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.layout;
    }
    // The face is the one the whole text is drawn with, so every part is measured alike.
    const std::size_t face = IsOpen() ? FaceFor(text, bold) : 0;
    TextLayout layout = TextLayout::Fit(
        text, pixelSize, minPixelSize, widthPixels, heightPixels,
        [&](std::string_view part, int size) {
            TTF_Font* font = IsOpen() ? Font(face, size, bold) : nullptr;
            int w = 0;
            int h = 0;
            if (font == nullptr || TTF_SizeUTF8(font, std::string(part).c_str(), &w, &h) != 0)
                return 0;
            return w;
        },
        [&](int size) {
            TTF_Font* font = IsOpen() ? Font(face, size, bold) : nullptr;
            return font != nullptr ? TTF_FontLineSkip(font) : size;
        },
        wrapping_);
    while (layouts_.size() + 1 > std::max<std::size_t>(settings_.layouts, 1) &&
           DropOldest(layouts_, frame_, [](LaidOut&) {})) {
    }
    LaidOut& kept =
        layouts_[LayoutKey{text, pixelSize, minPixelSize, bold, widthPixels, heightPixels}];
    kept = {std::move(layout), frame_};
    return kept.layout;
}

TextRenderer::Stats TextRenderer::GetStats() const {
    // Filled by position: the order must match the fields of Stats.
    return {hits_,       renders_,      fontOpens_,     cache_.size(),
            cacheBytes_, fonts_.size(), layouts_.size()};
}

// Leaves the map entry to the caller, which must erase it at once, or the bytes could be
// subtracted twice.
void TextRenderer::Release(Rendered& r) {
    cacheBytes_ -= BytesOf(r);
    SDL_DestroyTexture(r.texture);
}

void TextRenderer::EndFrame() {
    // With keepFrames 120, an entry last used in frame 10 goes when the counter reaches 131.
    // Pointers and references from Render and Layout must not be used past this point.
    ++frame_;
    // The frame has ended: nothing it drew is in use any more, and every entry may go.
    auto release = [this](Rendered& r) { Release(r); };
    DropUnused(layouts_, frame_, settings_.keepFrames, [](LaidOut&) {});
    DropUnused(cache_, frame_, settings_.keepFrames, release);
    while (cacheBytes_ > settings_.textureBytes && DropOldest(cache_, frame_, release)) {
    }
    while (layouts_.size() > settings_.layouts && DropOldest(layouts_, frame_, [](LaidOut&) {})) {
    }
}

}  // namespace Engine
