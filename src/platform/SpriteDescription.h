#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Record.h"

namespace Engine {

/// The shapes a generated sprite is painted from.
enum class SpriteShape { RoundedRect, Ellipse, Polygon, Star };

template <>
struct EnumNames<SpriteShape> {
    static constexpr std::pair<SpriteShape, const char*> values[] = {
        {SpriteShape::RoundedRect, "RoundedRect"},
        {SpriteShape::Ellipse, "Ellipse"},
        {SpriteShape::Polygon, "Polygon"},
        {SpriteShape::Star, "Star"}};
};

/// One painted layer. Positions are fractions of the sprite, (0, 0) top-left, (1, 1)
/// bottom-right, so a description does not depend on the pixel size.
struct SpriteLayer {
    SpriteShape shape = SpriteShape::RoundedRect;
    Color color = Color::White();
    Vector2 min{0.0f, 0.0f};
    Vector2 max{1.0f, 1.0f};
    /// Corner radius of a rounded rectangle, as a fraction of its shorter side.
    float radius = 0.0f;
    /// Width of the bevel band, as a fraction of the shorter side (0: none). The upper-left
    /// half of the band is lightened, the lower-right half darkened.
    float bevel = 0.0f;
    float bevelLight = 0.35f;
    float bevelDark = 0.3f;
    /// Darkens towards the bottom of the layer by this much (a simple vertical shade).
    float shade = 0.0f;
    /// Polygon corners, fractions of the layer's box.
    std::vector<Vector2> points;
    /// Star: number of points and inner radius relative to the outer one.
    int starPoints = 5;
    float innerRatio = 0.45f;
    /// Keeps only the left (-1) or right (1) half of the layer's box; 0 keeps all.
    int half = 0;
    /// Rounded rectangles and ellipses: paints only a band this wide inside the edge, as a
    /// fraction of the shorter side (0: filled). A ring is an outlined ellipse.
    float outline = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("shape", shape);
        v("color", color);
        v("min", min);
        v("max", max);
        v("radius", radius);
        v("bevel", bevel);
        v("bevelLight", bevelLight);
        v("bevelDark", bevelDark);
        v("shade", shade);
        v("points", points);
        v("starPoints", starPoints);
        v("innerRatio", innerRatio);
        v("half", half);
        v("outline", outline);
    }
};

/// A named sprite: its pixel size and its layers, painted in order.
struct SpriteDescription {
    std::string name;
    int width = 128;
    int height = 128;
    std::vector<SpriteLayer> layers;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("width", width);
        v("height", height);
        v("layers", layers);
    }
};

}  // namespace Engine
