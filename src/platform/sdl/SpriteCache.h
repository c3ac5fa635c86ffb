#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SpriteDescription.h"
#include "platform/sdl/PixelImage.h"

namespace Engine {

/// The sprites as textures of one renderer: generated from the descriptions under
/// assets/sprites/ (a NAME.bmp there takes precedence), looked up by name. The descriptions
/// are read at start-up and each is painted when first drawn, so starting paints nothing.
/// A missing name gives a magenta checker placeholder and is logged once.
class SpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// Generates every described sprite; returns the problems met (bad descriptions).
    std::vector<std::string> LoadAll();
    void Add(const std::string& name, const PixelImage& image);
    bool Has(std::string_view name) const {
        return sprites_.find(name) != sprites_.end() || unpainted_.find(name) != unpainted_.end();
    }
    /// The sprite (painted now if it has not been yet), or the placeholder.
    const Sprite& Get(std::string_view name) const;
    std::size_t Count() const { return sprites_.size() + unpainted_.size(); }
    /// Readies a draw of `texture` (any texture: only sprites change) in `color`, and returns
    /// the texture to draw, in `color` as it then stands. A sprite without a see-through pixel
    /// drawn at full opacity is copied rather than blended, from a copy with the tint painted
    /// in once (kept per tint) rather than tinting each pixel of each frame: the same picture,
    /// many times faster in the software renderer. A full-screen background drawn so was most
    /// of the first frame.
    SDL_Texture* PrepareDraw(SDL_Texture* texture, SDL_Color& color) const;

private:
    SDL_Texture* MakeTexture(const PixelImage& image) const;
    SDL_Texture* MakeSpriteTexture(const PixelImage& image) const;
    void Forget(SDL_Texture* texture) const;

    SDL_Renderer* renderer_;
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::map<std::string, SpriteDescription, std::less<>> unpainted_;
    Sprite placeholder_;
    mutable std::set<std::string, std::less<>> reported_;
    // The sprites without a see-through pixel: their pixels, and the tinted copies made.
    struct Opaque {
        PixelImage image;
        std::map<Uint32, SDL_Texture*> tinted;
    };
    mutable std::map<const SDL_Texture*, Opaque> opaque_;
};

}  // namespace Engine
