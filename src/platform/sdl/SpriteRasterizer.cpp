#include "platform/sdl/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kSamples = 4;

struct Box {
    float x0, y0, x1, y1;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

bool InsidePolygon(const std::vector<Vector2>& poly, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Signed distance to a rounded box (negative inside).
float RoundedBoxDistance(const Box& box, float radius, float x, float y) {
    const float cx = (box.x0 + box.x1) * 0.5f;
    const float cy = (box.y0 + box.y1) * 0.5f;
    const float qx = std::abs(x - cx) - (box.Width() * 0.5f - radius);
    const float qy = std::abs(y - cy) - (box.Height() * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), a.a};
}

class LayerPainter {
public:
    LayerPainter(const SpriteLayer& layer, int width, int height) : layer_(layer) {
        box_ = {layer.min.x * width, layer.min.y * height, layer.max.x * width,
                layer.max.y * height};
        if (box_.x1 < box_.x0)
            std::swap(box_.x0, box_.x1);
        if (box_.y1 < box_.y0)
            std::swap(box_.y0, box_.y1);
        const float shorter = std::min(box_.Width(), box_.Height());
        radius_ = std::clamp(layer.radius, 0.0f, 0.5f) * shorter;
        bevel_ = std::max(layer.bevel, 0.0f) * shorter;
        outline_ = std::clamp(layer.outline, 0.0f, 0.5f) * shorter;
        for (Vector2 p : layer.points) {
            poly_.push_back({box_.x0 + p.x * box_.Width(), box_.y0 + p.y * box_.Height()});
        }
        if (layer.shape == SpriteShape::Star) {
            const int n = std::clamp(layer.starPoints, 2, 64);
            const float cx = (box_.x0 + box_.x1) * 0.5f;
            const float cy = (box_.y0 + box_.y1) * 0.5f;
            for (int i = 0; i < n * 2; ++i) {
                const float r = (i % 2 == 0) ? 1.0f : std::clamp(layer.innerRatio, 0.05f, 1.0f);
                const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(n);
                poly_.push_back({cx + std::cos(a) * r * box_.Width() * 0.5f,
                                 cy + std::sin(a) * r * box_.Height() * 0.5f});
            }
        }
    }

    const Box& Bounds() const { return box_; }

    bool Covers(float x, float y) const {
        if (layer_.half < 0 && x > (box_.x0 + box_.x1) * 0.5f)
            return false;
        if (layer_.half > 0 && x < (box_.x0 + box_.x1) * 0.5f)
            return false;
        switch (layer_.shape) {
            case SpriteShape::RoundedRect: {
                const float d = RoundedBoxDistance(box_, radius_, x, y);
                return d <= 0.0f && (outline_ <= 0.0f || d > -outline_);
            }
            case SpriteShape::Ellipse: {
                const float rx = box_.Width() * 0.5f;
                const float ry = box_.Height() * 0.5f;
                if (rx <= 0 || ry <= 0)
                    return false;
                const float dx = (x - (box_.x0 + rx)) / rx;
                const float dy = (y - (box_.y0 + ry)) / ry;
                if (dx * dx + dy * dy > 1.0f)
                    return false;
                if (outline_ <= 0.0f || rx <= outline_ || ry <= outline_)
                    return true;
                // Outside the inner ellipse, shrunk by the band on both axes.
                const float ix = (x - (box_.x0 + rx)) / (rx - outline_);
                const float iy = (y - (box_.y0 + ry)) / (ry - outline_);
                return ix * ix + iy * iy > 1.0f;
            }
            case SpriteShape::Polygon:
            case SpriteShape::Star:
                return poly_.size() >= 3 && InsidePolygon(poly_, x, y);
        }
        return false;
    }

    Color ColorAt(float x, float y) const {
        Color c = layer_.color;
        if (layer_.shade > 0.0f && box_.Height() > 0.0f) {
            const float t = std::clamp((y - box_.y0) / box_.Height(), 0.0f, 1.0f);
            c = Mix(c, Color::Black(), layer_.shade * t);
        }
        if (bevel_ > 0.0f && layer_.shape == SpriteShape::RoundedRect &&
            -RoundedBoxDistance(box_, radius_, x, y) < bevel_) {
            const float nx = (x - (box_.x0 + box_.x1) * 0.5f) / std::max(box_.Width(), 1.0f);
            const float ny = (y - (box_.y0 + box_.y1) * 0.5f) / std::max(box_.Height(), 1.0f);
            c = (nx + ny < 0.0f) ? Mix(c, Color::White(), layer_.bevelLight)
                                 : Mix(c, Color::Black(), layer_.bevelDark);
        }
        return c;
    }

private:
    const SpriteLayer& layer_;
    Box box_{};
    float radius_ = 0;
    float bevel_ = 0;
    float outline_ = 0;
    std::vector<Vector2> poly_;
};

// Source-over compositing of a straight-alpha colour onto a straight-alpha pixel.
void Blend(std::uint8_t* px, Color c, float coverage) {
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return;
    const float da = px[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    const float src[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        const float d = px[i] / 255.0f;
        const float o = (std::clamp(src[i], 0.0f, 1.0f) * sa + d * da * (1.0f - sa)) / oa;
        px[i] = static_cast<std::uint8_t>(std::lround(o * 255.0f));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0f));
}

}  // namespace

PixelImage SpriteRasterizer::Rasterize(const SpriteDescription& d) {
    const int width = std::clamp(d.width, 1, 2048);
    const int height = std::clamp(d.height, 1, 2048);
    PixelImage image(width, height);
    for (const SpriteLayer& layer : d.layers) {
        const LayerPainter painter(layer, width, height);
        const Box& b = painter.Bounds();
        const int x0 = std::clamp(static_cast<int>(std::floor(b.x0)), 0, width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(b.x1)), 0, width);
        const int y0 = std::clamp(static_cast<int>(std::floor(b.y0)), 0, height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(b.y1)), 0, height);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float px =
                            static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
                        const float py =
                            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
                        if (painter.Covers(px, py))
                            ++hits;
                    }
                }
                if (hits == 0)
                    continue;
                const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
                Blend(image.At(x, y), painter.ColorAt(x + 0.5f, y + 0.5f), coverage);
            }
        }
    }
    return image;
}

PixelImage SpriteRasterizer::Placeholder(int size) {
    size = std::clamp(size, 2, 256);
    PixelImage image(size, size);
    const int cell = std::max(size / 4, 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* px = image.At(x, y);
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            px[0] = magenta ? 255 : 0;
            px[1] = 0;
            px[2] = magenta ? 255 : 0;
            px[3] = 255;
        }
    }
    return image;
}

}  // namespace Engine
