#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Redraw.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Text3D.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

namespace Engine {
namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The fill of a radial image starts at this angle for each origin (bottom, right, top, left).
float RadialStart(FillOrigin origin) {
    // Angles run anticlockwise from the right with y up, so -90 points straight down.
    switch (origin) {
        case FillOrigin::Start:
            return -90.0f;
        case FillOrigin::End:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
    }
    return -90.0f;
}

// Where a ray from the centre of the unit square at an angle leaves it (y up).
Vector2 SquareEdge(float degrees) {
    // Stretching the direction until its larger part is 0.5 puts the point on the edge. At 45
    // degrees both parts are 0.707, so t is 0.707 and the point is the corner (1, 1); at -90 it is
    // (0.5, 0). The larger part never falls below 0.707, so the division cannot hit zero.
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float t = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// While it lives, what is drawn is also clipped to the screen rectangle of the scroll view's
// own window (within any clip already set by a scroll view further up); the clip before it
// comes back when it goes.
class ScrollClip {
public:
    ScrollClip(SDL_Renderer* renderer, const SceneObject& obj) : renderer_(renderer) {
        const auto* view = obj.GetComponent<ScrollView>();
        const UIRect* rect = obj.Rect();
        if (view == nullptr || !view->IsEnabled() || rect == nullptr)
            return;
        const Rect r = rect->LocalRect();
        // The bounds start inside out, so the first corner sets all four. Every corner is looked
        // at because a rotation or the flip of y can make any of them the outermost; a rotated
        // view is clipped to its bounding box.
        float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
        for (const Vector2 corner :
             {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
              Vector2{r.x + r.width, r.y + r.height}}) {
            const Vector2 p =
                Camera::WorldToScreen(obj.GetTransform().TransformPoint({corner.x, corner.y, 0}));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        // The edges are rounded and the size is their difference, so views that share an edge also
        // share it in pixels: 10.4 to 20.6 becomes 10 to 21, a width of 11, where rounding the
        // width itself would give 10.
        SDL_Rect clip{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 0,
                      0};
        clip.w = static_cast<int>(std::lround(right)) - clip.x;
        clip.h = static_cast<int>(std::lround(bottom)) - clip.y;
        active_ = true;
        // SDL holds a single clip rectangle, not a stack, so the outer one is saved here for the
        // destructor and intersected with the new one.
        hadClip_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
        if (hadClip_) {
            SDL_RenderGetClipRect(renderer_, &previous_);
            SDL_Rect both{};
            if (SDL_IntersectRect(&previous_, &clip, &both) == SDL_TRUE)
                clip = both;
            else
                clip.w = clip.h = 0;
        }
        // An empty rectangle is not handed to SDL. The old clip stays in force, DrawObject skips
        // the children, and the destructor has nothing to undo.
        empty_ = clip.w <= 0 || clip.h <= 0;
        if (!empty_)
            SDL_RenderSetClipRect(renderer_, &clip);
    }
    // A null rectangle switches clipping off, which is the state the constructor found when
    // hadClip_ is false.
    ~ScrollClip() {
        if (active_ && !empty_)
            SDL_RenderSetClipRect(renderer_, hadClip_ ? &previous_ : nullptr);
    }
    // A copy would put the old clip back a second time, possibly while another view's clip is in
    // force.
    ScrollClip(const ScrollClip&) = delete;
    ScrollClip& operator=(const ScrollClip&) = delete;

    /// Nothing of the content can show.
    bool Empty() const { return active_ && empty_; }

private:
    SDL_Renderer* renderer_;
    SDL_Rect previous_{};
    bool active_ = false;
    bool hadClip_ = false;
    bool empty_ = false;
};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

void SceneRenderer::Draw(const Scene& scene) {
    const SDL_Color c = ToSdl(clear_);
    // The background is opaque whatever the alpha of clear_.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    // Triangles without a texture use the renderer's blend mode, so translucent images without a
    // sprite depend on this call.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        DrawObject(*scene.Root(i), 1.0f);
    texts_.EndFrame();
    Redraw::Done();
}

void SceneRenderer::DrawObject(const SceneObject& obj, float alpha) {
    if (!obj.ActiveInHierarchy())
        return;
    using Kind = Component::DrawKind;
    for (const auto& c : obj.Components()) {
        if (c->KindForDrawing() == Kind::Group && c->IsEnabled())
            alpha *= static_cast<const UIGroup*>(c.get())->Alpha();
    }
    if (alpha <= 0.0f)
        return;
    for (const auto& c : obj.Components()) {
        const Component* component = c.get();
        const Kind kind = component->KindForDrawing();
        if (kind == Kind::None || kind == Kind::Group || !component->IsEnabled())
            continue;
        switch (kind) {
            case Kind::Image:
                DrawImage(obj, *static_cast<const Image*>(component), alpha);
                break;
            case Kind::Text:
                if (drawTexts_)
                    DrawText(obj, *static_cast<const Text*>(component), alpha);
                break;
            case Kind::Sprite:
                DrawSprite(obj, *static_cast<const SpriteRenderer*>(component), alpha);
                break;
            case Kind::Text3D:
                DrawText3D(obj, *static_cast<const Text3D*>(component), alpha);
                break;
            case Kind::Particles:
                DrawParticles(*static_cast<const ParticleEffect*>(component), alpha);
                break;
            default:
                break;
        }
    }
    const ScrollClip clip(renderer_, obj);
    if (clip.Empty())
        return;
    for (std::size_t i = 0; i < obj.ChildCount(); ++i)
        DrawObject(*obj.Child(i), alpha);
}

Vector2 SceneRenderer::ToScreen(const SceneObject& obj, Vector2 local) const {
    return Camera::WorldToScreen(obj.GetTransform().TransformPoint({local.x, local.y, 0.0f}));
}

// Measures one local unit along x on the screen, so the scales of parents and camera are included
// and a rotation makes no difference. A different scale along y does not show in the result.
float SceneRenderer::PixelsPerLocalUnit(const SceneObject& obj) const {
    const Vector2 a = ToScreen(obj, {0.0f, 0.0f});
    const Vector2 b = ToScreen(obj, {1.0f, 0.0f});
    return (b - a).Length();
}

void SceneRenderer::Fill(const SceneObject& obj, SDL_Texture* texture,
                         std::span<const Corner> corners, bool fan, Color color) {
    if (corners.size() < 3)
        return;
    vertices_.clear();
    indices_.clear();
    SDL_Color c = ToSdl(color);
    texture = sprites_.PrepareDraw(texture, c);
    for (const Corner& k : corners) {
        const Vector2 p = ToScreen(obj, k.local);
        vertices_.push_back({{p.x, p.y}, c, {k.uv.x, k.uv.y}});
    }
    if (fan) {
        for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i)
            indices_.insert(indices_.end(), {0, i, i + 1});
    } else {
        // Split along the second to fourth corner: split along the first to third, the
        // software renderer leaves out the texture's last column and row, which cut every
        // enlarged sprite flat on its right and bottom.
        indices_.insert(indices_.end(), {0, 1, 3, 1, 2, 3});
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::DrawImage(const SceneObject& obj, const Image& image, float alpha) {
    const UIRect* rect = obj.Rect();
    if (rect == nullptr)
        return;
    Color color = image.GetColor();
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    Rect r = rect->LocalRect();
    SDL_Texture* texture = nullptr;
    if (!image.Sprite().empty()) {
        const SpriteCache::Sprite& s = sprites_.Get(image.Sprite());
        texture = s.texture;
        if (image.PreserveAspect() && s.width > 0 && s.height > 0 && r.width > 0 && r.height > 0) {
            // The rectangle shrinks along its longer side and stays centred: a square sprite in a
            // 200x100 rectangle has aspect 1 against 2, so the width becomes 100 and x moves by
            // 50. An image without a sprite keeps the full rectangle and is drawn in plain colour.
            const float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }
    // Unit-square coordinates (y up) map to the rectangle and to texture coordinates (v down).
    auto corner = [&](float u, float v) {
        return Corner{{r.x + u * r.width, r.y + v * r.height}, {u, 1.0f - v}};
    };
    if (!image.Filled()) {
        FillQuad(obj, texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, color);
        return;
    }
    const float f = image.FillAmount();
    if (f <= 0.0f)
        return;
    // Any origin but Start counts as the far end, right or top. At 0.25 a horizontal fill from
    // there covers 0.75 to 1, and since corner() derives the texture position from the same
    // numbers, the picture is uncovered rather than squeezed.
    const bool fromEnd = image.GetFillOrigin() != FillOrigin::Start;
    switch (image.GetFillMethod()) {
        case FillMethod::Horizontal: {
            const float u0 = fromEnd ? 1.0f - f : 0.0f;
            const float u1 = fromEnd ? 1.0f : f;
            FillQuad(obj, texture, {corner(u0, 0), corner(u1, 0), corner(u1, 1), corner(u0, 1)},
                     color);
            return;
        }
        case FillMethod::Vertical: {
            const float v0 = fromEnd ? 1.0f - f : 0.0f;
            const float v1 = fromEnd ? 1.0f : f;
            FillQuad(obj, texture, {corner(0, v0), corner(1, v0), corner(1, v1), corner(0, v1)},
                     color);
            return;
        }
        case FillMethod::Radial360: {
            // The swept part of the square is a fan through the sweep's ends and the corners
            // it passes: the edges between corners are straight.
            const float start = RadialStart(image.GetFillOrigin());
            // Angles grow anticlockwise, so a clockwise fill has a negative sweep: a quarter is
            // -90.
            const float sweep = 360.0f * f * (image.Clockwise() ? -1.0f : 1.0f);
            // At most the start, four corners and the end: fixed arrays, nothing allocated.
            std::array<float, 6> angles{0.0f};
            std::size_t count = 1;
            for (float cornerAngle : {45.0f, 135.0f, 225.0f, 315.0f}) {
                // The offset gets the sign of the sweep. From the bottom (-90) the corner at 45 is
                // 135 ahead anticlockwise but -225 clockwise, so a half fill of 180 passes it the
                // first way only. The strict comparison leaves out a corner exactly at the sweep's
                // end, which is added after the loop anyway.
                float offset = NormalizeAngle(cornerAngle - start);
                if (sweep < 0.0f)
                    offset -= 360.0f;
                if (std::abs(offset) < std::abs(sweep))
                    angles[count++] = offset;
            }
            angles[count++] = sweep;
            // In order of distance from the start (a stable insertion sort of a handful).
            for (std::size_t i = 1; i < count; ++i) {
                // The corners were tested in a fixed order, not in the order passed: from the
                // bottom going anticlockwise, the one tested last, at 315, comes first. Unsorted,
                // the triangles of the fan would overlap.
                for (std::size_t j = i; j > 0 && std::abs(angles[j]) < std::abs(angles[j - 1]); --j)
                    std::swap(angles[j], angles[j - 1]);
            }
            // The centre is the hub, followed by up to six points on the edge, hence seven places.
            std::array<Corner, 7> fan{corner(0.5f, 0.5f)};
            for (std::size_t i = 0; i < count; ++i) {
                const Vector2 p = SquareEdge(start + angles[i]);
                fan[i + 1] = corner(p.x, p.y);
            }
            Fill(obj, texture, std::span<const Corner>(fan.data(), count + 1), true, color);
            return;
        }
    }
}

void SceneRenderer::DrawText(const SceneObject& obj, const Text& text, float alpha) {
    const UIRect* rect = obj.Rect();
    if (rect == nullptr || text.GetText().empty())
        return;
    Color color = text.GetColor();
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    // Text is laid out in screen pixels and brought back to local units by dividing by this scale,
    // which therefore must be above zero.
    const float scale = TextScale(texts_, PixelsPerLocalUnit(obj));
    if (scale <= 0.0f)
        return;
    const Rect r = rect->LocalRect();
    const TextLayout& layout = LayoutText(texts_, text, r, scale);
    const auto* rendered = texts_.Render(layout, text.Bold(), text.GetHorizontalAlign());
    if (rendered == nullptr)
        return;
    // Measured at the scale rendered at, so a text drawn scaled keeps its place and size.
    const float w = static_cast<float>(rendered->width) / scale;
    const float h = static_cast<float>(rendered->height) / scale;
    const auto [x, y] = AlignText(text, r, w, h);
    FillQuad(
        obj, rendered->texture,
        {{{{x, y}, {0, 1}}, {{x + w, y}, {1, 1}}, {{x + w, y + h}, {1, 0}}, {{x, y + h}, {0, 0}}}},
        color);
}

float SceneRenderer::TextScale(const TextRenderer& texts, float pixelsPerLocalUnit) {
    return texts.RenderScale(pixelsPerLocalUnit, Camera::PixelsPerUnit());
}

// Font sizes are rounded to whole pixels, but the box is rounded down so that the layout never
// gets more room than the rectangle has: 100.6 units at scale 1.5 are 150.9 pixels and count as
// 150.
const TextLayout& SceneRenderer::LayoutText(TextRenderer& texts, const Text& text, const Rect& r,
                                            float scale) {
    return texts.Layout(text.GetText(), static_cast<int>(std::lround(text.FontSize() * scale)),
                        static_cast<int>(std::lround(text.MinFontSize() * scale)), text.Bold(),
                        static_cast<int>(std::floor(r.width * scale)),
                        static_cast<int>(std::floor(r.height * scale)));
}

// Returns the lower left corner of the text with y up, so Top is the case that adds the free
// height: a text 30 high in a rectangle of 100 starts at 70 for Top, 35 in the middle and 0 for
// Bottom. A centred text larger than the rectangle sticks out equally on both sides.
Vector2 SceneRenderer::AlignText(const Text& text, const Rect& r, float w, float h) {
    float x = r.x + (r.width - w) * 0.5f;
    if (text.GetHorizontalAlign() == HorizontalAlign::Left)
        x = r.x;
    else if (text.GetHorizontalAlign() == HorizontalAlign::Right)
        x = r.x + r.width - w;
    float y = r.y + (r.height - h) * 0.5f;
    if (text.GetVerticalAlign() == VerticalAlign::Top)
        y = r.y + r.height - h;
    else if (text.GetVerticalAlign() == VerticalAlign::Bottom)
        y = r.y;
    return {x, y};
}

void SceneRenderer::DrawSprite(const SceneObject& obj, const SpriteRenderer& sprite, float alpha) {
    Color color = sprite.GetColor();
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    SDL_Texture* texture =
        sprite.Sprite().empty() ? nullptr : sprites_.Get(sprite.Sprite()).texture;
    // The quad is centred on the object's origin and takes its size from the component, so no
    // UIRect is needed.
    const Vector2 h = sprite.Size() * 0.5f;
    FillQuad(obj, texture,
             {{{{-h.x, -h.y}, {0, 1}},
               {{h.x, -h.y}, {1, 1}},
               {{h.x, h.y}, {1, 0}},
               {{-h.x, h.y}, {0, 0}}}},
             color);
}

// The object's transform plays no part here: each particle carries its own world position, and
// only the opacity comes down from the tree.
void SceneRenderer::DrawParticles(const ParticleEffect& effect, float alpha) {
    // Particles are round dots in world space, drawn with the "Circle" sprite when there is one.
    SDL_Texture* dot = sprites_.Has("Circle") ? sprites_.Get("Circle").texture : nullptr;
    const float pixelsPerUnit = Camera::PixelsPerUnit();
    for (const ParticleEffect::Particle& p : effect.LiveParticles()) {
        Color color = p.color;
        color.a *= alpha;
        if (color.a <= 0.0f)
            continue;
        const Vector2 c = Camera::WorldToScreen(p.position);
        // Half the side in pixels: a size of 0.2 at 100 pixels per unit gives 10.
        const float h = p.size * 0.5f * pixelsPerUnit;
        const SDL_Color k = ToSdl(color);
        // These corners are already in screen pixels with y down, so the smaller y is the top and
        // takes texture row 0, the reverse of the quads in local units.
        const SDL_Vertex v[4] = {{{c.x - h, c.y - h}, k, {0, 0}},
                                 {{c.x + h, c.y - h}, k, {1, 0}},
                                 {{c.x + h, c.y + h}, k, {1, 1}},
                                 {{c.x - h, c.y + h}, k, {0, 1}}};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, dot, v, 4, quad, 6);
    }
}

// Unlike DrawText this needs no UIRect and does no fitting or alignment: the text keeps its font
// size and is centred on the object's origin.
void SceneRenderer::DrawText3D(const SceneObject& obj, const Text3D& text, float alpha) {
    Color color = text.GetColor();
    color.a *= alpha;
    if (color.a <= 0.0f || text.GetText().empty())
        return;
    const float scale = TextScale(texts_, PixelsPerLocalUnit(obj));
    if (scale <= 0.0f)
        return;
    const auto* rendered =
        texts_.Render(text.GetText(), static_cast<int>(std::lround(text.FontSize() * scale)), false,
                      0, HorizontalAlign::Center);
    if (rendered == nullptr)
        return;
    // Pixels go back to local units and are halved, as the quad reaches equally far to both sides:
    // 300 pixels at scale 2 span -75 to 75.
    const float w = static_cast<float>(rendered->width) / scale * 0.5f;
    const float h = static_cast<float>(rendered->height) / scale * 0.5f;
    FillQuad(obj, rendered->texture,
             {{{{-w, -h}, {0, 1}}, {{w, -h}, {1, 1}}, {{w, h}, {1, 0}}, {{-w, h}, {0, 0}}}}, color);
}

}  // namespace Engine
