#include "platform/sdl/SpriteRasterizer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
SpriteLayer Layer(SpriteShape shape, Color c) {
    SpriteLayer l;
    l.shape = shape;
    l.color = c;
    return l;
}
SpriteDescription Sprite(std::vector<SpriteLayer> layers, int size = 40) {
    SpriteDescription d;
    d.name = "Test";
    d.width = size;
    d.height = size;
    d.layers = std::move(layers);
    return d;
}
}  // namespace

TEST(SpriteRasterizer, RoundedRectLeavesCornersClearAndFillsTheMiddle) {
    SpriteLayer l = Layer(SpriteShape::RoundedRect, {1, 0, 0, 1});
    l.radius = 0.5f;
    const PixelImage img = SpriteRasterizer::Rasterize(Sprite({l}));
    EXPECT_EQ(img.At(0, 0)[3], 0);
    EXPECT_EQ(img.At(39, 39)[3], 0);
    const std::uint8_t* mid = img.At(20, 20);
    EXPECT_EQ(mid[0], 255);
    EXPECT_EQ(mid[1], 0);
    EXPECT_EQ(mid[3], 255);
    // The edge is smoothed, not cut: a pixel on the circle is partly covered.
    const std::uint8_t* edge = img.At(5, 5);
    EXPECT_GT(edge[3], 0);
    EXPECT_LT(edge[3], 255);
}

TEST(SpriteRasterizer, BevelLightensUpperLeftAndDarkensLowerRight) {
    SpriteLayer l = Layer(SpriteShape::RoundedRect, {0.5f, 0.5f, 0.5f, 1});
    l.bevel = 0.15f;
    const PixelImage img = SpriteRasterizer::Rasterize(Sprite({l}));
    const int plain = img.At(20, 20)[0];
    EXPECT_GT(img.At(2, 20)[0], plain);   // left edge
    EXPECT_GT(img.At(20, 2)[0], plain);   // top edge
    EXPECT_LT(img.At(37, 20)[0], plain);  // right edge
    EXPECT_LT(img.At(20, 37)[0], plain);  // bottom edge
}

TEST(SpriteRasterizer, LayersCompositeAndHalvesClip) {
    SpriteLayer back = Layer(SpriteShape::Ellipse, {0, 0, 1, 1});
    SpriteLayer half = Layer(SpriteShape::Ellipse, {1, 1, 0, 1});
    half.half = -1;
    const PixelImage img = SpriteRasterizer::Rasterize(Sprite({back, half}));
    EXPECT_EQ(img.At(10, 20)[0], 255);  // left: yellow over blue
    EXPECT_EQ(img.At(10, 20)[2], 0);
    EXPECT_EQ(img.At(30, 20)[0], 0);  // right: blue only
    EXPECT_EQ(img.At(30, 20)[2], 255);
    EXPECT_EQ(img.At(1, 1)[3], 0);  // outside the ellipse
}

TEST(SpriteRasterizer, TranslucentLayerBlendsOverOpaque) {
    const PixelImage img =
        SpriteRasterizer::Rasterize(Sprite({Layer(SpriteShape::RoundedRect, {0, 0, 0, 1}),
                                            Layer(SpriteShape::RoundedRect, {1, 1, 1, 0.5f})}));
    EXPECT_NEAR(img.At(20, 20)[0], 128, 1);
    EXPECT_EQ(img.At(20, 20)[3], 255);
}

TEST(SpriteRasterizer, StarAndPolygonCoverTheirInsideOnly) {
    SpriteLayer tri = Layer(SpriteShape::Polygon, {0, 1, 0, 1});
    tri.points = {{0, 0}, {1, 0}, {0, 1}};  // the upper-left half
    const PixelImage t = SpriteRasterizer::Rasterize(Sprite({tri}));
    EXPECT_EQ(t.At(5, 5)[3], 255);
    EXPECT_EQ(t.At(35, 35)[3], 0);
    const PixelImage s =
        SpriteRasterizer::Rasterize(Sprite({Layer(SpriteShape::Star, {1, 1, 0, 1})}));
    EXPECT_EQ(s.At(20, 22)[3], 255);  // centre
    EXPECT_EQ(s.At(20, 39)[3], 0);    // between the two lower points
}

TEST(SpriteRasterizer, AbsurdSizesAreClamped) {
    SpriteDescription d = Sprite({});
    d.width = 1 << 20;
    d.height = -5;
    const PixelImage img = SpriteRasterizer::Rasterize(d);
    EXPECT_EQ(img.width, 2048);
    EXPECT_EQ(img.height, 1);
}
