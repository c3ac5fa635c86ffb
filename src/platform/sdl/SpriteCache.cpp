/*
 * Serves sprites by name as SDL textures, painting a described one on its first lookup. Loading
 * files descriptions under unpainted_, while images go straight into sprites_; a lookup moves an
 * entry from the first map to the second, so a name is in at most one of them and their sizes can
 * be added. Fully opaque sprites also have an entry in opaque_, keyed by texture pointer, which
 * drawing uses to skip blending. A sprite texture is therefore released through Forget, which
 * keeps that map in step.
 */
#include "platform/sdl/SpriteCache.h"

#include <cstring>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Redraw.h"
#include "platform/SpriteSource.h"
#include "platform/sdl/SpriteRasterizer.h"

namespace Engine {
namespace {

bool LoadBmp(const std::filesystem::path& file, PixelImage& out) {
    SDL_Surface* loaded = SDL_LoadBMP(file.string().c_str());
    if (loaded == nullptr)
        return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return false;
    out = PixelImage(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4.
        std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // Made without an opaque_ entry, so PrepareDraw hands the placeholder back unchanged and the
    // destructor can destroy it directly.
    const PixelImage p = SpriteRasterizer::Placeholder();
    placeholder_ = {MakeTexture(p), p.width, p.height};
}

// The renderer must still exist here, because SDL destroys a renderer's textures along with it.
SpriteCache::~SpriteCache() {
    for (auto& [_, s] : sprites_)
        Forget(s.texture);
    SDL_DestroyTexture(placeholder_.texture);
}

SDL_Texture* SpriteCache::MakeTexture(const PixelImage& image) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (t == nullptr) {
        Log::Error(std::string("Cannot create a sprite texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Checks the alpha bytes (offsets 3, 7, 11...) up to the first that is not 255. The pixels of an
// opaque image are kept because tinted copies are painted from them later.
SDL_Texture* SpriteCache::MakeSpriteTexture(const PixelImage& image) const {
    SDL_Texture* t = MakeTexture(image);
    bool opaque = t != nullptr;
    for (std::size_t i = 3; opaque && i < image.rgba.size(); i += 4)
        opaque = image.rgba[i] == 255;
    if (opaque)
        opaque_[t].image = image;
    return t;
}

SDL_Texture* SpriteCache::PrepareDraw(SDL_Texture* texture, SDL_Color& color) const {
    const auto it = texture != nullptr ? opaque_.find(texture) : opaque_.end();
    if (it == opaque_.end())
        return texture;
    // The blend mode stays on the texture between draws, so an earlier opaque draw may have left
    // it at NONE; a translucent draw has to set it back.
    if (color.a != 255) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (color.r == 255 && color.g == 255 && color.b == 255)
        return texture;
    const Uint32 key = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
    // The key packs the tint, so (255, 128, 0) gives 0xFF8000. A new entry starts null and stays
    // null if the copy fails, so the next draw tries again; meanwhile the original is drawn with
    // the colour untouched.
    SDL_Texture*& tinted = it->second.tinted[key];
    if (tinted == nullptr) {
        // The renderer tints a texel channel as c * tint / 255, rounded down: so is the copy.
        PixelImage copy = it->second.image;
        const Uint8 tint[3] = {color.r, color.g, color.b};
        for (std::size_t i = 0; i < copy.rgba.size(); ++i) {
            if (i % 4 != 3)
                copy.rgba[i] = static_cast<std::uint8_t>(copy.rgba[i] * tint[i % 4] / 255);
        }
        tinted = MakeTexture(copy);
        if (tinted == nullptr)
            return texture;
        SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_NONE);
    }
    // The tint is already in the copy, so the caller's colour becomes white to keep it from being
    // applied twice.
    color = {255, 255, 255, 255};
    return tinted;
}

// Drops the opaque_ entry together with the texture: a later texture could get the same address
// and would wrongly be taken for opaque.
void SpriteCache::Forget(SDL_Texture* texture) const {
    if (const auto it = opaque_.find(texture); it != opaque_.end()) {
        for (auto& [_, tinted] : it->second.tinted)
            SDL_DestroyTexture(tinted);
        opaque_.erase(it);
    }
    SDL_DestroyTexture(texture);
}

void SpriteCache::Add(const std::string& name, const PixelImage& image) {
    // The new texture is made before the old one is released, so a failure leaves the existing
    // sprite or description in place.
    SDL_Texture* t = MakeSpriteTexture(image);
    if (t == nullptr)
        return;
    auto [it, fresh] = sprites_.try_emplace(name);
    if (!fresh)
        Forget(it->second.texture);
    it->second = {t, image.width, image.height};
    unpainted_.erase(name);
    Redraw::Mark();
}

std::vector<std::string> SpriteCache::LoadAll() {
    std::vector<std::string> problems;
    for (SpriteDescription& d : SpriteSource::LoadAll(problems)) {
        // On a reload the painted texture has to go, since Get looks in sprites_ first and would
        // never reach the new description.
        if (const auto painted = sprites_.find(d.name); painted != sprites_.end()) {
            Forget(painted->second.texture);
            sprites_.erase(painted);
        }
        // The key is copied out first, as moving d takes its name with it.
        std::string name = d.name;
        unpainted_.insert_or_assign(std::move(name), std::move(d));
    }
    // Drawn sprites beside the descriptions replace generated ones of the same name.
    const std::filesystem::path folder = Assets::Root() / "sprites";
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".bmp")
                continue;
            PixelImage image;
            if (LoadBmp(entry.path(), image)) {
                Add(entry.path().stem().string(), image);
            } else {
                problems.push_back(entry.path().string() + ": not a readable BMP image");
            }
        }
    }
    for (const std::string& p : problems)
        Log::Error(p);
    return problems;
}

const SpriteCache::Sprite& SpriteCache::Get(std::string_view name) const {
    const auto it = sprites_.find(name);
    if (it != sprites_.end())
        return it->second;
    if (const auto d = unpainted_.find(name); d != unpainted_.end()) {
        const PixelImage image = SpriteRasterizer::Rasterize(d->second);
        // Map nodes do not move, so the returned reference holds until the entry is erased. The
        // key is read from d before d is erased.
        Sprite& s = sprites_[d->first];
        s = {MakeSpriteTexture(image), image.width, image.height};
        unpainted_.erase(d);
        return s;
    }
    // The insert succeeds only the first time a name is missing, which limits the log to one
    // warning per name.
    if (reported_.insert(std::string(name)).second)
        Log::Warning("Missing sprite \"" + std::string(name) + "\": drawing a placeholder");
    return placeholder_;
}

}  // namespace Engine
