#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/Redraw.h"

namespace Engine {

class Scene;
class SceneObject;
class Image;
class Text;
class SpriteRenderer;
class Text3D;
class ParticleEffect;
class SpriteCache;
class TextRenderer;
struct TextLayout;

/// Draws the scene tree with an SDL renderer: shown objects depth first in sibling order
/// (later on top), each object's images, texts and particles in attach order. Opacity groups
/// multiply the alpha of everything below them. Positions go through each object's transform and
/// the camera, so rotation about the view axis and scale apply to images and texts alike. Drawing
/// reads the scene and changes nothing in it.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& texts);

    /// The scale a text whose object shows `pixelsPerLocalUnit` screen pixels per local unit
    /// is laid out and rendered at: that scale at rest, a scale step while its objects are
    /// scaled (see TextRenderer::RenderScale); its quad is scaled to what is shown.
    static float TextScale(const TextRenderer& texts, float pixelsPerLocalUnit);
    /// How a text is laid out in its local rectangle `r` at `scale` screen pixels per unit
    /// (a TextScale).
    static const TextLayout& LayoutText(TextRenderer& texts, const Text& text, const Rect& r,
                                        float scale);
    /// The lower-left corner of a block of `w` x `h` units aligned in `r` as the text asks.
    static Vector2 AlignText(const Text& text, const Rect& r, float w, float h);

    void SetClearColor(Color c) { Redraw::Set(clear_, c); }
    /// Leaves the texts out (to see what lies behind them); on by default.
    void SetDrawTexts(bool draw) { Redraw::Set(drawTexts_, draw); }
    /// Repaints the whole frame and clears the redraw mark.
    void Draw(const Scene& scene);

private:
    struct Corner {
        Vector2 local;
        Vector2 uv;
    };

    void DrawObject(const SceneObject& obj, float alpha);
    void DrawImage(const SceneObject& obj, const Image& image, float alpha);
    void DrawText(const SceneObject& obj, const Text& text, float alpha);
    void DrawSprite(const SceneObject& obj, const SpriteRenderer& sprite, float alpha);
    void DrawText3D(const SceneObject& obj, const Text3D& text, float alpha);
    void DrawParticles(const ParticleEffect& effect, float alpha);
    /// Screen pixels per local unit of the object (canvas scale times the object's scale).
    float PixelsPerLocalUnit(const SceneObject& obj) const;
    Vector2 ToScreen(const SceneObject& obj, Vector2 local) const;
    /// A triangle fan from the first corner (or two triangles for four corners as a quad).
    void Fill(const SceneObject& obj, SDL_Texture* texture, std::span<const Corner> corners,
              bool fan, Color color);
    void FillQuad(const SceneObject& obj, SDL_Texture* texture, const std::array<Corner, 4>& quad,
                  Color color) {
        Fill(obj, texture, quad, false, color);
    }

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextRenderer& texts_;
    Color clear_ = Color::Black();
    bool drawTexts_ = true;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
