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

private:
    SDL_Texture* MakeTexture(const PixelImage& image) const;

    SDL_Renderer* renderer_;
    mutable std::map<std::string, Sprite, std::less<>> sprites_;
    mutable std::map<std::string, SpriteDescription, std::less<>> unpainted_;
    Sprite placeholder_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace Engine
