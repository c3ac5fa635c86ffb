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

// Signed distance to a rounded box (negative inside), from the point's offsets |x - cx| and
// |y - cy| from the box centre. It grows with either offset.
float RoundedBoxOffsetDistance(const Box& box, float radius, float ax, float ay) {
    const float qx = ax - (box.Width() * 0.5f - radius);
    const float qy = ay - (box.Height() * 0.5f - radius);
    // hypot(v, 0) is exactly |v|: only a point past both sides needs the root.
    const float outside =
        (qx > 0.0f && qy > 0.0f) ? std::hypot(qx, qy) : std::max(std::max(qx, qy), 0.0f);
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float RoundedBoxDistance(const Box& box, float radius, float x, float y) {
    const float cx = (box.x0 + box.x1) * 0.5f;
    const float cy = (box.y0 + box.y1) * 0.5f;
    return RoundedBoxOffsetDistance(box, radius, std::abs(x - cx), std::abs(y - cy));
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), a.a};
}

// How much of a pixel's sample square a layer covers.
enum class Cover { None, Some, All };

// The samples lie within this distance of the pixel centre along each axis (3/8), widened a
// little so that float rounding in the bounds below cannot misjudge a sample.
constexpr float kReach = 0.375f + 0.01f;
// Margin on a bound before it is trusted; pixels inside the margin are sampled one by one.
constexpr float kSlack = 1e-3f;

// The range of |v - c| for v in [lo, hi].
void DistanceRange(float lo, float hi, float c, float& nearest, float& farthest) {
    const float a = lo - c;
    const float b = hi - c;
    farthest = std::max(std::abs(a), std::abs(b));
    nearest = (a <= 0.0f && b >= 0.0f) ? 0.0f : std::min(std::abs(a), std::abs(b));
}

// The range of ((v - c) / r)^2 for v in [lo, hi], r > 0.
void SquareRange(float lo, float hi, float c, float r, float& low, float& high) {
    const float a = (lo - c) / r;
    const float b = (hi - c) / r;
    high = std::max(a * a, b * b);
    low = (a <= 0.0f && b >= 0.0f) ? 0.0f : std::min(a * a, b * b);
}

// Whether the segment a-b may touch the box (false only when it surely does not).
bool SegmentMayTouch(Vector2 a, Vector2 b, float x0, float y0, float x1, float y1) {
    if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 ||
        std::min(a.y, b.y) > y1)
        return false;
    // Both ends' bounding boxes meet: the segment misses only if all corners lie on one side.
    const float nx = b.y - a.y;
    const float ny = a.x - b.x;
    const float s[4] = {nx * (x0 - a.x) + ny * (y0 - a.y), nx * (x1 - a.x) + ny * (y0 - a.y),
                        nx * (x0 - a.x) + ny * (y1 - a.y), nx * (x1 - a.x) + ny * (y1 - a.y)};
    const bool allAbove = s[0] > 0 && s[1] > 0 && s[2] > 0 && s[3] > 0;
    const bool allBelow = s[0] < 0 && s[1] < 0 && s[2] < 0 && s[3] < 0;
    return !(allAbove || allBelow);
}

Cover Both(Cover a, Cover b) {
    if (a == Cover::None || b == Cover::None)
        return Cover::None;
    return (a == Cover::All && b == Cover::All) ? Cover::All : Cover::Some;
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

    /// What the layer covers of the samples of the pixels whose centres lie in [x0, x1] x
    /// [y0, y1] (one pixel when the corners are the same): all of them or none when that
    /// follows from bounds on the shape over the samples' square, else some (and the samples
    /// are tested one by one). Never claims all or none wrongly, so the painted pixels are the
    /// same as when every sample is tested.
    Cover Classify(float x0, float y0, float x1, float y1) const {
        const float lo = x0 - kReach;
        const float hi = x1 + kReach;
        Cover half = Cover::All;
        const float mid = (box_.x0 + box_.x1) * 0.5f;
        if (layer_.half < 0)
            half = hi < mid - kSlack ? Cover::All : lo > mid + kSlack ? Cover::None : Cover::Some;
        if (layer_.half > 0)
            half = lo > mid + kSlack ? Cover::All : hi < mid - kSlack ? Cover::None : Cover::Some;
        if (half == Cover::None)
            return half;
        return Both(half, ClassifyShape(lo, y0 - kReach, hi, y1 + kReach, x0, y0));
    }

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

    // (x, y) is a point of the square, whose side of a polygon's edges all of it shares when
    // no edge crosses it.
    Cover ClassifyShape(float x0, float y0, float x1, float y1, float x, float y) const {
        switch (layer_.shape) {
            case SpriteShape::RoundedRect: {
                // The distance grows with |x - cx| and with |y - cy|, so its extremes over the
                // square lie at the nearest and the farthest offsets.
                const float cx = (box_.x0 + box_.x1) * 0.5f;
                const float cy = (box_.y0 + box_.y1) * 0.5f;
                float nx = 0;
                float fx = 0;
                float ny = 0;
                float fy = 0;
                DistanceRange(x0, x1, cx, nx, fx);
                DistanceRange(y0, y1, cy, ny, fy);
                const float near = RoundedBoxOffsetDistance(box_, radius_, nx, ny);
                const float far = RoundedBoxOffsetDistance(box_, radius_, fx, fy);
                if (near > kSlack)
                    return Cover::None;
                if (outline_ > 0.0f && far < -outline_ - kSlack)
                    return Cover::None;
                if (far < -kSlack && (outline_ <= 0.0f || near > -outline_ + kSlack))
                    return Cover::All;
                return Cover::Some;
            }
            case SpriteShape::Ellipse: {
                const float rx = box_.Width() * 0.5f;
                const float ry = box_.Height() * 0.5f;
                if (rx <= 0 || ry <= 0)
                    return Cover::None;
                float lx = 0;
                float hx = 0;
                float ly = 0;
                float hy = 0;
                SquareRange(x0, x1, box_.x0 + rx, rx, lx, hx);
                SquareRange(y0, y1, box_.y0 + ry, ry, ly, hy);
                if (lx + ly > 1.0f + kSlack)
                    return Cover::None;
                if (!(hx + hy < 1.0f - kSlack))
                    return Cover::Some;
                if (outline_ <= 0.0f || rx <= outline_ || ry <= outline_)
                    return Cover::All;
                SquareRange(x0, x1, box_.x0 + rx, rx - outline_, lx, hx);
                SquareRange(y0, y1, box_.y0 + ry, ry - outline_, ly, hy);
                if (lx + ly > 1.0f + kSlack)
                    return Cover::All;
                if (hx + hy < 1.0f - kSlack)
                    return Cover::None;
                return Cover::Some;
            }
            case SpriteShape::Polygon:
            case SpriteShape::Star: {
                if (poly_.size() < 3)
                    return Cover::None;
                // With no edge through the square, every sample lies on the centre's side.
                for (std::size_t i = 0, j = poly_.size() - 1; i < poly_.size(); j = i++) {
                    if (SegmentMayTouch(poly_[i], poly_[j], x0 - kSlack, y0 - kSlack, x1 + kSlack,
                                        y1 + kSlack))
                        return Cover::Some;
                }
                return InsidePolygon(poly_, x, y) ? Cover::All : Cover::None;
            }
        }
        return Cover::Some;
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

// std::lround into a byte without the library call: below 2^23 the fraction is exact.
std::uint8_t RoundToByte(float v) {
    if (!(v >= 0.0f && v < 256.0f))
        return static_cast<std::uint8_t>(std::lround(v));
    const int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Source-over compositing of a straight-alpha colour onto a straight-alpha pixel.
void Blend(std::uint8_t* px, Color c, float coverage) {
    const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return;
    const float src[3] = {c.r, c.g, c.b};
    if (sa >= 1.0f) {
        // What lies below does not show: the general formula gives the colour itself.
        for (int i = 0; i < 3; ++i)
            px[i] = RoundToByte(std::clamp(src[i], 0.0f, 1.0f) * 255.0f);
        px[3] = 255;
        return;
    }
    const float da = px[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    for (int i = 0; i < 3; ++i) {
        const float d = px[i] / 255.0f;
        const float o = (std::clamp(src[i], 0.0f, 1.0f) * sa + d * da * (1.0f - sa)) / oa;
        px[i] = RoundToByte(o * 255.0f);
    }
    px[3] = RoundToByte(oa * 255.0f);
}

}  // namespace

PixelImage SpriteRasterizer::Rasterize(const SpriteDescription& d, Sampling sampling) {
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
        auto paint = [&](int x, int y, Cover cover) {
            int hits = cover == Cover::All ? kSamples * kSamples : 0;
            for (int sy = 0; cover == Cover::Some && sy < kSamples; ++sy) {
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
                return;
            const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
            Blend(image.At(x, y), painter.ColorAt(x + 0.5f, y + 0.5f), coverage);
        };
        // Tiles first: most of a layer's box lies wholly inside or outside its shape, and one
        // bound settles a whole tile.
        constexpr int kTile = 8;
        const bool bound = sampling == Sampling::EdgePixels;
        for (int ty = y0; ty < y1; ty += kTile) {
            const int tyEnd = std::min(ty + kTile, y1);
            for (int tx = x0; tx < x1; tx += kTile) {
                const int txEnd = std::min(tx + kTile, x1);
                const Cover tile = bound ? painter.Classify(static_cast<float>(tx) + 0.5f,
                                                            static_cast<float>(ty) + 0.5f,
                                                            static_cast<float>(txEnd) - 0.5f,
                                                            static_cast<float>(tyEnd) - 0.5f)
                                         : Cover::Some;
                if (tile == Cover::None)
                    continue;
                for (int y = ty; y < tyEnd; ++y) {
                    for (int x = tx; x < txEnd; ++x) {
                        const float cx = static_cast<float>(x) + 0.5f;
                        const float cy = static_cast<float>(y) + 0.5f;
                        paint(
                            x, y,
                            tile == Cover::Some && bound ? painter.Classify(cx, cy, cx, cy) : tile);
                    }
                }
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
