/*
 * Expands small sprite descriptions with SpriteLooks, rasterizes the result and checks single
 * pixels of the image. The probes compare one colour channel with wide margins, so smoothed edges
 * and small shading differences do not matter. Descriptions with unknown names are checked through
 * the error text that Expand fills in.
 */
#include "theme/SpriteLooks.h"

#include <gtest/gtest.h>

#include "platform/sdl/SpriteRasterizer.h"

using namespace Engine;
using namespace Tessera;

namespace {

// One probe of one mark: the point is scaled by the image's width and height, so it does not
// depend on the sprite's size.
struct MarkProbe {
    const char* mark;
    Vector2 at;  // fraction of the sprite
    bool marked;
};

// A dark blue body takes a white mark: a probed pixel is either clearly one or the other.
class MarkShape : public ::testing::TestWithParam<MarkProbe> {};

TEST_P(MarkShape, IsDrawnWhereItsShapeIsAndNowhereElse) {
    const MarkProbe& p = GetParam();
    SpriteLook look;
    look.sprite = "b";
    look.style = "flat";
    // Red 0.165 is about 42 of 255 and white is 255, so a red value above 150 can come from the
    // mark but not from the flat body.
    look.color = {0.165f, 0.0f, 0.83f, 1.0f};
    look.mark = p.mark;
    std::string error;
    const auto d = SpriteLooks::Expand(look, error);
    ASSERT_TRUE(d) << error;
    const PixelImage img = SpriteRasterizer::Rasterize(*d);
    const std::uint8_t* px =
        img.At(static_cast<int>(p.at.x * img.width), static_cast<int>(p.at.y * img.height));
    EXPECT_EQ(px[0] > 150, p.marked)
        << p.mark << " at " << p.at.x << "," << p.at.y << " red=" << int(px[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkShape,
    ::testing::Values(
        MarkProbe{"none", {0.5f, 0.5f}, false}, MarkProbe{"dot", {0.5f, 0.5f}, true},
        MarkProbe{"dot", {0.32f, 0.32f}, false}, MarkProbe{"ring", {0.5f, 0.3f}, true},
        MarkProbe{"ring", {0.5f, 0.5f}, false}, MarkProbe{"cross", {0.5f, 0.28f}, true},
        MarkProbe{"cross", {0.3f, 0.3f}, false}, MarkProbe{"triangle", {0.5f, 0.62f}, true},
        MarkProbe{"triangle", {0.3f, 0.33f}, false}, MarkProbe{"square", {0.34f, 0.34f}, true},
        MarkProbe{"square", {0.28f, 0.5f}, false}, MarkProbe{"diamond", {0.5f, 0.28f}, true},
        MarkProbe{"diamond", {0.31f, 0.31f}, false}, MarkProbe{"star", {0.5f, 0.3f}, true},
        MarkProbe{"star", {0.5f, 0.7f}, false}, MarkProbe{"stripes", {0.343f, 0.5f}, true},
        MarkProbe{"stripes", {0.424f, 0.5f}, false}, MarkProbe{"stripes", {0.668f, 0.5f}, true}));

// Compares green values, about 212 for the yellow body and 41 for the dark one. A difference above
// 120 therefore needs a mark below about 92 on yellow and above about 161 on dark green, which no
// single mark colour can meet.
TEST(SpriteLooks, MarksStandOutFromLightAndDarkBodies) {
    for (const Color body : {Color{1.0f, 0.83f, 0.0f, 1.0f}, Color{0.0f, 0.16f, 0.0f, 1.0f}}) {
        SpriteLook look;
        look.sprite = "b";
        look.style = "flat";
        look.color = body;
        look.mark = "dot";
        std::string error;
        const PixelImage img = SpriteRasterizer::Rasterize(*SpriteLooks::Expand(look, error));
        const int centre = img.At(48, 48)[1];
        const int face = img.At(20, 48)[1];
        EXPECT_GT(std::abs(centre - face), 120) << "body green " << body.g;
    }
}

TEST(SpriteLooks, UnknownNamesAreRefusedWithTheirName) {
    // Each round sets one bad name and leaves the other fields at their defaults, so the message
    // must name that field, as in: unknown kind "tile".
    for (auto [member, value] :
         {std::pair{"kind", "tile"}, std::pair{"style", "shiny"}, std::pair{"mark", "heart"}}) {
        SpriteLook look;
        look.sprite = "b";
        if (std::string(member) == "kind")
            look.kind = value;
        else if (std::string(member) == "style")
            look.style = value;
        else
            look.mark = value;
        std::string error;
        EXPECT_FALSE(SpriteLooks::Expand(look, error));
        EXPECT_EQ(error, std::string("unknown ") + member + " \"" + value + "\"");
    }
}

TEST(SpriteLooks, ThemeSampleShowsItsBlocksOnItsBackground) {
    SpriteLook look;
    look.sprite = "demo";
    look.kind = "themeSample";
    look.color = {0, 0, 0, 1};
    look.blocks = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    std::string error;
    const PixelImage img = SpriteRasterizer::Rasterize(*SpriteLooks::Expand(look, error));
    // The probes below are fixed pixel positions, so they mean nothing unless the width is 192; x
    // = 96 is then the middle.
    ASSERT_EQ(img.width, 192);
    // Centres of the four quadrant blocks, then the gap between them.
    const std::uint8_t* red = img.At(60, 70);
    // Blue is third in the list and lies in the same column as red, so the blocks fill the picture
    // row by row.
    const std::uint8_t* blue = img.At(60, 140);
    EXPECT_GT(red[0], 150);
    EXPECT_LT(red[2], 90);
    EXPECT_GT(blue[2], 150);
    EXPECT_LT(blue[0], 90);
    EXPECT_LT(img.At(96, 20)[0], 40);
}

}  // namespace
