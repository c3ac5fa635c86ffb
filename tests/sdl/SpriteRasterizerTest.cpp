/*
 * Paints small sprite descriptions and reads the pixels back as RGBA bytes, with alpha at index 3.
 * Shapes are given in fractions of the sprite, so on the usual 40-pixel square a probe at 20 lies
 * in the middle. The earlier tests probe chosen pixels for one feature each, while the last two
 * paint each sprite twice, with the default sampling and with EveryPixel, and require equal bytes.
 */
#include "platform/sdl/SpriteRasterizer.h"

#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "theme/SpriteLibrary.h"

using namespace Engine;

namespace {
// Fields other than shape and colour keep their defaults; a test sets just the ones it examines.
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
    // The middle is out of the bevel's reach and serves as the reference. The probes below stand
    // two pixels in from each edge, at 2 and at 39 - 2 = 37.
    const int plain = img.At(20, 20)[0];
    EXPECT_GT(img.At(2, 20)[0], plain);   // left edge
    EXPECT_GT(img.At(20, 2)[0], plain);   // top edge
    EXPECT_LT(img.At(37, 20)[0], plain);  // right edge
    EXPECT_LT(img.At(20, 37)[0], plain);  // bottom edge
}

TEST(SpriteRasterizer, LayersCompositeAndHalvesClip) {
    SpriteLayer back = Layer(SpriteShape::Ellipse, {0, 0, 1, 1});
    SpriteLayer half = Layer(SpriteShape::Ellipse, {1, 1, 0, 1});
    // -1 keeps the left half of the layer, so the yellow ellipse covers x = 10 but leaves the blue
    // one bare at x = 30.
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
    // Half-transparent white over black gives 0.5 * 255 = 127.5, hence the tolerance of 1, while
    // the alpha stays full.
    EXPECT_NEAR(img.At(20, 20)[0], 128, 1);
    EXPECT_EQ(img.At(20, 20)[3], 255);
}

TEST(SpriteRasterizer, StarAndPolygonCoverTheirInsideOnly) {
    SpriteLayer tri = Layer(SpriteShape::Polygon, {0, 1, 0, 1});
    // The slanted side runs where x + y = 1. Pixel (5, 5) sums to about 0.28 and is inside; (35,
    // 35) sums to about 1.78 and is outside.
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
    // The width of 1048576 comes down to 2048 and the negative height comes up to 1, so the image
    // always has at least one row. There are no layers, as only the size matters here.
    d.width = 1 << 20;
    d.height = -5;
    const PixelImage img = SpriteRasterizer::Rasterize(d);
    EXPECT_EQ(img.width, 2048);
    EXPECT_EQ(img.height, 1);
}

// Counting edge pixels only must paint the very bytes that testing every sample paints. The
// table holds the cases where a bound could go wrong: thin bands, sub-pixel and inverted boxes,
// halves cut through a pixel, concave outlines with level edges, sizes that are not square.
TEST(SpriteRasterizer, EdgePixelSamplingPaintsTheSameBytesAsSamplingEveryPixel) {
    auto layer = [](SpriteShape shape, Vector2 min, Vector2 max) {
        // The colour is translucent so that, in the stacked case, what lies beneath a layer still
        // affects the bytes.
        SpriteLayer l = Layer(shape, {0.2f, 0.6f, 0.9f, 0.8f});
        l.min = min;
        l.max = max;
        return l;
    };
    std::vector<SpriteDescription> cases;
    auto add = [&](SpriteLayer l, int w, int h) {
        SpriteDescription d = Sprite({l});
        d.width = w;
        d.height = h;
        cases.push_back(d);
    };
    for (SpriteShape shape : {SpriteShape::RoundedRect, SpriteShape::Ellipse}) {
        for (float outline : {0.0f, 0.02f, 0.13f, 0.5f}) {
            for (int half : {-1, 0, 1}) {
                SpriteLayer l = layer(shape, {0.05f, 0.1f}, {0.93f, 0.87f});
                l.outline = outline;
                l.half = half;
                l.radius = 0.3f;
                l.bevel = 0.1f;
                l.shade = 0.4f;
                add(l, 37, 23);
                add(l, 64, 64);
            }
        }
        // At 40 pixels the box runs from x = 16.4 to 17.2: 0.8 of a pixel wide, yet across a pixel
        // border.
        add(layer(shape, {0.41f, 0.41f}, {0.43f, 0.44f}), 40, 40);  // smaller than a pixel
        add(layer(shape, {0.9f, 0.8f}, {0.1f, 0.2f}), 33, 41);      // corners swapped
        add(layer(shape, {-0.3f, 0.2f}, {1.4f, 0.7f}), 30, 30);     // beyond the edges
    }
    SpriteLayer arrow = layer(SpriteShape::Polygon, {0.1f, 0.1f}, {0.9f, 0.9f});
    arrow.points = {{0, 0.3f}, {0.6f, 0.3f}, {0.6f, 0}, {1, 0.5f},
                    {0.6f, 1}, {0.6f, 0.7f}, {0, 0.7f}};
    add(arrow, 45, 31);
    SpriteLayer bow = layer(SpriteShape::Polygon, {0, 0}, {1, 1});
    // The two diagonals meet at (0.5, 0.5), which at 29 pixels is 14.5, the centre of pixel 14.
    bow.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};  // crosses itself
    add(bow, 29, 29);
    for (int points : {2, 5, 12}) {
        SpriteLayer star = layer(SpriteShape::Star, {0.02f, 0.05f}, {0.97f, 0.9f});
        star.starPoints = points;
        star.innerRatio = 0.3f;
        // The five-pointed star is also cut to its right half, so a star's outline and a half's
        // cut meet in one case.
        star.half = points == 5 ? 1 : 0;
        add(star, 50, 47);
    }
    // All of the layers above over one another.
    SpriteDescription stacked = Sprite({});
    // Only the layers are taken, not the sizes: their fractions are applied afresh to the 40 by 40
    // sprite.
    for (const SpriteDescription& d : cases)
        stacked.layers.insert(stacked.layers.end(), d.layers.begin(), d.layers.end());
    cases.push_back(stacked);

    // To find a failing case by its index: 0 to 26 are the rounded rectangles (4 outlines * 3
    // halves * 2 sizes + 3 odd boxes), 27 to 53 the ellipses in the same order, 54 the arrow, 55
    // the bow, 56 to 58 the stars and 59 the stack.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PixelImage fast = SpriteRasterizer::Rasterize(cases[i]);
        const PixelImage full =
            SpriteRasterizer::Rasterize(cases[i], SpriteRasterizer::Sampling::EveryPixel);
        EXPECT_EQ(fast.rgba, full.rgba) << "case " << i;
    }
}

TEST(SpriteRasterizer, TheShippedSpritesPaintTheSameBytesEitherWay) {
    const std::filesystem::path previous = Assets::Root();
    Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    std::vector<std::string> problems;
    const std::vector<SpriteDescription> sprites = Tessera::SpriteLibrary::LoadAll(problems);
    // The root is shared by the whole process. It is put back before the assertions, because a
    // failed ASSERT returns from the test at once and would leave it changed.
    Assets::SetRoot(previous);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_FALSE(sprites.empty());
    for (const SpriteDescription& d : sprites) {
        EXPECT_EQ(SpriteRasterizer::Rasterize(d).rgba,
                  SpriteRasterizer::Rasterize(d, SpriteRasterizer::Sampling::EveryPixel).rgba)
            << d.name;
    }
}
