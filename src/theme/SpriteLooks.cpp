/*
 * Turns a short description of a sprite, with its kind, style, colour and mark, into a list of
 * drawing layers. Expand checks the three words against the tables, settles the size and then lets
 * AddBody, AddBomb and AddMark append their shapes. The list is built back to front, so the order
 * of these calls decides what covers what. Layer boxes are fractions of the sprite with y running
 * down, so the same layers fit any size.
 */
#include "theme/SpriteLooks.h"

#include <array>

namespace Tessera {

using Engine::Color;
using Engine::SpriteLayer;
using Engine::SpriteShape;
using Engine::Vector2;

namespace {

// AddBody has no branch for "rounded": it is the fallback, so a style added here without a branch
// there would be drawn as rounded.
constexpr std::array kStyles{"rounded", "flat", "glossy", "wood"};
// "themeSample" is likewise the fallback in Expand, so a new kind needs its own branch before it.
constexpr std::array kKinds{"block", "emptyCell", "bomb", "themeSample"};
// "none" is a valid mark that matches no branch of AddMark and so adds no layer.
constexpr std::array kMarks{"none",    "dot",  "cross",   "triangle", "square",
                            "diamond", "star", "stripes", "ring"};

template <std::size_t N>
bool OneOf(const std::array<const char*, N>& names, std::string_view value) {
    for (const char* n : names) {
        if (value == n)
            return true;
    }
    return false;
}

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

SpriteLayer Shape(SpriteShape shape, Color color, Vector2 min, Vector2 max) {
    SpriteLayer l;
    l.shape = shape;
    l.color = color;
    l.min = min;
    l.max = max;
    return l;
}

// Maps a point of the unit box into [min, max].
Vector2 Into(Vector2 min, Vector2 max, Vector2 p) {
    // With a box of 0.14..0.49, a point at 0.5 lands on 0.315.
    return {min.x + p.x * (max.x - min.x), min.y + p.y * (max.y - min.y)};
}

// The body of a block in one style, inside [min, max] of the sprite.
void AddBody(std::vector<SpriteLayer>& out, std::string_view style, Color color, Vector2 min,
             Vector2 max) {
    // A margin of 3 percent on each side leaves a gap between neighbouring blocks. Positions go
    // through Into, so the body also fits the small squares of a theme sample.
    const Vector2 a = Into(min, max, {0.03f, 0.03f});
    const Vector2 b = Into(min, max, {0.97f, 0.97f});
    if (style == "flat") {
        // A dark rim keeps neighbouring blocks apart whatever their colours.
        SpriteLayer rim = Shape(SpriteShape::RoundedRect, {0, 0, 0, 0.55f}, a, b);
        rim.radius = 0.1f;
        out.push_back(rim);
        // Starts at 0.09 where the rim starts at 0.03, so a border 0.06 wide stays visible.
        SpriteLayer face = Shape(SpriteShape::RoundedRect, color, Into(min, max, {0.09f, 0.09f}),
                                 Into(min, max, {0.91f, 0.91f}));
        face.radius = 0.06f;
        out.push_back(face);
    } else if (style == "glossy") {
        SpriteLayer body = Shape(SpriteShape::RoundedRect, color, a, b);
        body.radius = 0.3f;
        body.shade = 0.22f;
        out.push_back(body);
        out.push_back(Shape(SpriteShape::Ellipse, {1, 1, 1, 0.38f}, Into(min, max, {0.16f, 0.1f}),
                            Into(min, max, {0.84f, 0.46f})));
    } else if (style == "wood") {
        SpriteLayer body = Shape(SpriteShape::RoundedRect, color, a, b);
        body.radius = 0.1f;
        body.bevel = 0.08f;
        body.bevelLight = 0.2f;
        body.bevelDark = 0.35f;
        out.push_back(body);
        // The grain: a few thin darker streaks across the plank.
        for (const auto& [y, x0, x1] :
             {std::array{0.3f, 0.14f, 0.7f}, std::array{0.5f, 0.3f, 0.86f},
              std::array{0.7f, 0.16f, 0.62f}}) {
            SpriteLayer grain =
                Shape(SpriteShape::RoundedRect, {0, 0, 0, 0.16f}, Into(min, max, {x0, y - 0.025f}),
                      Into(min, max, {x1, y + 0.025f}));
            grain.radius = 0.5f;
            out.push_back(grain);
        }
    } else {
        SpriteLayer body = Shape(SpriteShape::RoundedRect, color, a, b);
        body.radius = 0.16f;
        body.bevel = 0.12f;
        out.push_back(body);
        SpriteLayer shine = Shape(SpriteShape::RoundedRect, {1, 1, 1, 0.25f},
                                  Into(min, max, {0.2f, 0.16f}), Into(min, max, {0.8f, 0.3f}));
        shine.radius = 0.5f;
        out.push_back(shine);
    }
}

// Dark marks on light colours, light marks on dark ones.
Color MarkColour(Color body) {
    // The weights go straight onto the stored channel values, without undoing the gamma. Pure
    // green scores 0.72 and gets a dark mark, pure red 0.21 and gets a light one.
    const float luminance = 0.2126f * body.r + 0.7152f * body.g + 0.0722f * body.b;
    return luminance > 0.45f ? Color{0, 0, 0, 0.78f} : Color{1, 1, 1, 0.9f};
}

SpriteLayer Polygon(Color c, Vector2 min, Vector2 max, std::vector<Vector2> points) {
    SpriteLayer l = Shape(SpriteShape::Polygon, c, min, max);
    // Points are fractions of the box [min, max], not of the sprite.
    l.points = std::move(points);
    return l;
}

void AddMark(std::vector<SpriteLayer>& out, std::string_view mark, Color c) {
    if (mark == "dot") {
        out.push_back(Shape(SpriteShape::Ellipse, c, {0.36f, 0.36f}, {0.64f, 0.64f}));
    } else if (mark == "cross") {
        const float t = 0.09f;  // half the arm's width
        // The box is 0.48 of the sprite wide, so t * 2 = 0.18 inside it is about 0.086 of the
        // sprite, close to t.
        out.push_back(Polygon(c, {0.26f, 0.26f}, {0.74f, 0.74f},
                              {{0.5f - t * 2, 0},
                               {0.5f + t * 2, 0},
                               {0.5f + t * 2, 0.5f - t * 2},
                               {1, 0.5f - t * 2},
                               {1, 0.5f + t * 2},
                               {0.5f + t * 2, 0.5f + t * 2},
                               {0.5f + t * 2, 1},
                               {0.5f - t * 2, 1},
                               {0.5f - t * 2, 0.5f + t * 2},
                               {0, 0.5f + t * 2},
                               {0, 0.5f - t * 2},
                               {0.5f - t * 2, 0.5f - t * 2}}));
    } else if (mark == "triangle") {
        out.push_back(Polygon(c, {0.26f, 0.28f}, {0.74f, 0.7f}, {{0.5f, 0}, {1, 1}, {0, 1}}));
    } else if (mark == "square") {
        SpriteLayer l = Shape(SpriteShape::RoundedRect, c, {0.32f, 0.32f}, {0.68f, 0.68f});
        l.radius = 0.08f;
        out.push_back(l);
    } else if (mark == "diamond") {
        out.push_back(Polygon(c, {0.26f, 0.24f}, {0.74f, 0.76f},
                              {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}}));
    } else if (mark == "star") {
        SpriteLayer l = Shape(SpriteShape::Star, c, {0.22f, 0.22f}, {0.78f, 0.78f});
        l.starPoints = 5;
        l.innerRatio = 0.45f;
        out.push_back(l);
    } else if (mark == "stripes") {
        // Three bands rising to the right.
        for (float at : {0.02f, 0.31f, 0.6f}) {
            // Each band is 0.14 wide and leans by 0.26; the last runs from 0.6..0.74 at the bottom
            // to 0.86..1 at the top, just inside the box.
            out.push_back(Polygon(c, {0.22f, 0.22f}, {0.78f, 0.78f},
                                  {{at, 1}, {at + 0.14f, 1}, {at + 0.4f, 0}, {at + 0.26f, 0}}));
        }
    } else if (mark == "ring") {
        SpriteLayer l = Shape(SpriteShape::Ellipse, c, {0.27f, 0.27f}, {0.73f, 0.73f});
        l.outline = 0.2f;
        out.push_back(l);
    }
}

void AddBomb(std::vector<SpriteLayer>& out, Color color) {
    // A round bomb with a fuse and a spark, on the body of the theme's block.
    const Color dark{0.1f, 0.1f, 0.12f, 1};
    // The fuse ends at y 0.34, and at its right edge, x 0.7, the ball begins at about 0.336, so
    // the two meet without a gap.
    SpriteLayer fuse = Shape(SpriteShape::RoundedRect, dark, {0.6f, 0.16f}, {0.7f, 0.34f});
    fuse.radius = 0.4f;
    out.push_back(fuse);
    out.push_back(Shape(SpriteShape::Ellipse, dark, {0.2f, 0.26f}, {0.8f, 0.86f}));
    out.push_back(Shape(SpriteShape::Ellipse, {1, 1, 1, 0.3f}, {0.3f, 0.34f}, {0.46f, 0.5f}));
    SpriteLayer spark =
        Shape(SpriteShape::Star, WithAlpha(color, 1), {0.56f, 0.04f}, {0.8f, 0.26f});
    spark.starPoints = 6;
    spark.innerRatio = 0.4f;
    out.push_back(spark);
    out.push_back(Shape(SpriteShape::Star, {1, 1, 1, 0.9f}, {0.62f, 0.09f}, {0.74f, 0.21f}));
}

}  // namespace

bool SpriteLooks::IsMark(std::string_view mark) {
    return OneOf(kMarks, mark);
}

std::optional<SpriteDescription> SpriteLooks::Expand(const SpriteLook& look, std::string& error) {
    // All three words are checked before any layer is made, so a failure returns nothing but the
    // error. The name and the upper size limit are not checked here.
    if (!OneOf(kKinds, look.kind)) {
        error = "unknown kind \"" + look.kind + "\"";
        return std::nullopt;
    }
    if (!OneOf(kStyles, look.style)) {
        error = "unknown style \"" + look.style + "\"";
        return std::nullopt;
    }
    if (!IsMark(look.mark)) {
        error = "unknown mark \"" + look.mark + "\"";
        return std::nullopt;
    }
    SpriteDescription d;
    d.name = look.sprite;
    // A size of 0 or less asks for the default. The sprite is square either way.
    const int size = look.size > 0 ? look.size : (look.kind == "themeSample" ? 192 : 96);
    d.width = size;
    d.height = size;
    if (look.kind == "block") {
        AddBody(d.layers, look.style, look.color, {0, 0}, {1, 1});
        AddMark(d.layers, look.mark, MarkColour(look.color));
    } else if (look.kind == "emptyCell") {
        // Drawn tinted by the theme: a pale well with a darker inside.
        SpriteLayer well = Shape(SpriteShape::RoundedRect, WithAlpha(look.color, 0.9f),
                                 {0.04f, 0.04f}, {0.96f, 0.96f});
        well.radius = look.style == "glossy" ? 0.28f : (look.style == "flat" ? 0.06f : 0.14f);
        well.bevel = look.style == "flat" ? 0.0f : 0.08f;
        well.bevelLight = 0.0f;
        well.bevelDark = 0.25f;
        d.layers.push_back(well);
        AddMark(d.layers, look.mark, MarkColour(look.color));
    } else if (look.kind == "bomb") {
        AddBody(d.layers, look.style, look.color, {0, 0}, {1, 1});
        // The spark's colour is fixed; only the body behind the bomb takes the look's colour.
        AddBomb(d.layers, {1.0f, 0.75f, 0.15f, 1.0f});
        // Added last so that the mark lies on top of the bomb; its shade is chosen from the look's
        // colour, not from the bomb's dark one.
        AddMark(d.layers, look.mark, MarkColour(look.color));
    } else {
        // A theme sample: its background with the first blocks in a two-by-two square.
        SpriteLayer back = Shape(SpriteShape::RoundedRect, look.color, {0, 0}, {1, 1});
        back.radius = 0.1f;
        d.layers.push_back(back);
        // Blocks after the fourth are ignored, and fewer leave their squares empty. The mark is
        // checked above but not drawn for this kind.
        for (std::size_t i = 0; i < look.blocks.size() && i < 4; ++i) {
            // Squares are 0.35 wide at steps of 0.37. The fourth, i = 3, starts at 0.51 and ends
            // at 0.86, which leaves the same 0.14 margin on every side.
            const float x = 0.14f + 0.37f * static_cast<float>(i % 2);
            const float y = 0.14f + 0.37f * static_cast<float>(i / 2);
            AddBody(d.layers, look.style, look.blocks[i], {x, y}, {x + 0.35f, y + 0.35f});
        }
    }
    return d;
}

}  // namespace Tessera
