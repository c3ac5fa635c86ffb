#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/sdl/FontSettings.h"

namespace Engine {
namespace {

constexpr std::uint64_t kKeepFrames = 120;

std::string FirstExisting(const char* envName, const std::vector<std::string>& candidates) {
    if (const char* env = std::getenv(envName); env != nullptr && *env != '\0')
        return env;
    std::error_code ec;
    for (const std::string& c : candidates) {
        if (std::filesystem::is_regular_file(c, ec))
            return c;
    }
    return {};
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

TextRenderer::~TextRenderer() {
    for (auto& [_, r] : cache_)
        SDL_DestroyTexture(r.texture);
    for (auto& [_, f] : fonts_)
        TTF_CloseFont(f);
}

bool TextRenderer::Open(std::string& error) {
    FontSettings settings;
    if (Assets::Exists("Fonts", ".json"))
        settings = Assets::LoadRecord<FontSettings>("Fonts");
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
    if (face == 0 || face > fallbackPaths_.size())
        return bold ? boldPath_ : regularPath_;
    return fallbackPaths_[face - 1];
}

std::size_t TextRenderer::FaceFor(const std::string& text, int pixelSize, bool bold) {
    const std::vector<char32_t> chars = Utf8::CodePoints(text);
    std::size_t best = 0;
    std::size_t bestCount = 0;
    for (std::size_t face = 0; face <= fallbackPaths_.size(); ++face) {
        TTF_Font* font = Font(face, pixelSize, bold);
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
    return PathOf(FaceFor(text, 16, bold), bold);
}

std::vector<std::uint32_t> TextRenderer::Uncovered(const std::string& text) {
    std::vector<std::uint32_t> out;
    if (!IsOpen())
        return out;
    for (char32_t c : Utf8::CodePoints(text)) {
        if (c < 0x20 || std::find(out.begin(), out.end(), c) != out.end())
            continue;
        bool found = false;
        for (std::size_t face = 0; face <= fallbackPaths_.size() && !found; ++face) {
            TTF_Font* font = Font(face, 16, false);
            found = font != nullptr && TTF_GlyphIsProvided32(font, c);
        }
        if (!found)
            out.push_back(c);
    }
    return out;
}

TTF_Font* TextRenderer::Font(std::size_t face, int pixelSize, bool bold) {
    // Fallback faces have no bold file of their own: one font serves both.
    if (face > 0)
        bold = false;
    const auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    const std::string& path = PathOf(face, bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Cannot open the text font " + path + ": " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

const TextRenderer::Rendered* TextRenderer::Render(const std::string& text, int pixelSize,
                                                   bool bold, int wrapPixels,
                                                   HorizontalAlign align) {
    if (text.empty() || !IsOpen())
        return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapPixels = std::max(wrapPixels, 0);
    const std::tuple<std::string_view, int, bool, int, int> lookup{
        text, pixelSize, bold, wrapPixels, static_cast<int>(align)};
    if (auto it = cache_.find(lookup); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(FaceFor(text, pixelSize, bold), pixelSize, bold);
    if (font == nullptr)
        return nullptr;
    TTF_SetFontWrappedAlign(font, align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPixels));
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Rendered r{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &(cache_[Key{text, pixelSize, bold, wrapPixels, static_cast<int>(align)}] = r);
}

const TextLayout& TextRenderer::Layout(const std::string& text, int pixelSize, int minPixelSize,
                                       bool bold, int widthPixels, int heightPixels) {
    LayoutKey key{text, pixelSize, minPixelSize, bold, widthPixels, heightPixels};
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.second = frame_;
        return it->second.first;
    }
    // The face is the one the whole text is drawn with, so every part is measured alike.
    const std::size_t face = IsOpen() ? FaceFor(text, pixelSize, bold) : 0;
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
        });
    return (layouts_[std::move(key)] = {std::move(layout), frame_}).first;
}

void TextRenderer::EndFrame() {
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (frame_ - it->second.second > kKeepFrames)
            it = layouts_.erase(it);
        else
            ++it;
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace Engine
