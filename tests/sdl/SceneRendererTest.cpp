#include "platform/sdl/SceneRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Redraw.h"
#include "platform/ScrollView.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Text3D.h"
#include "platform/UIGroup.h"
#include "platform/UiFixture.h"
#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"

using namespace Engine;

namespace {

// A 216 x 384 headless screen: one pixel is 5 canvas units; the canvas centre is (108, 192).
struct RenderFixture : UiFixture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SpriteCache> sprites;
    std::unique_ptr<TextRenderer> texts;
    std::unique_ptr<SceneRenderer> scene;

    // The order matters: SDL_ttf has to be started before a font is opened, the surface must exist
    // before the renderer that draws on it, and the asset root is set before the text renderer
    // opens.
    RenderFixture() {
        TTF_Init();
        Canvas::SetScreenSize({216, 384});
        surface = SDL_CreateRGBSurfaceWithFormat(0, 216, 384, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        sprites = std::make_unique<SpriteCache>(renderer);
        texts = std::make_unique<TextRenderer>(renderer);
        Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        std::string error;
        EXPECT_TRUE(texts->Open(error)) << error;
        scene = std::make_unique<SceneRenderer>(renderer, *sprites, *texts);
    }
    // Takes things down in the reverse order: first the objects built on the renderer, then the
    // renderer, then the surface it draws on. SDL_ttf is shut down last, after the text renderer
    // is gone.
    ~RenderFixture() {
        scene.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    // Makes an image of one colour without a sprite. Centre and size are in canvas units, with y
    // pointing up, while the pixels the tests read count y downwards.
    Image* Plain(const char* name, Vector2 centre, Vector2 size, Color c,
                 SceneObject* parent = nullptr) {
        Image* image = Box(name, parent, centre, size)->GetComponent<Image>();
        image->SetColor(c);
        return image;
    }
    PixelImage Draw() {
        scene->Draw(harness.GetScene());
        PixelImage out(216, 384);
        // Reads the whole target, with rows of 216 * 4 bytes to match the PixelImage. RGBA32 names
        // the byte order in memory, so index 0 is red on every machine.
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), 216 * 4);
        return out;
    }
};

int Red(const PixelImage& img, int x, int y) {
    return img.At(x, y)[0];
}

}  // namespace

TEST(SceneRenderer, ImagesDrawInTheirRectanglesInSiblingOrder) {
    RenderFixture f;
    // 500 units are 100 pixels, so Red covers columns 58 to 158 and Blue, 50 pixels further right,
    // 108 to 208; both cover rows 142 to 242. Column 70 is red alone and column 150 lies in the
    // overlap.
    f.Plain("Red", {0, 0}, {500, 500}, {1, 0, 0, 1});
    f.Plain("Blue", {250, 0}, {500, 500}, {0, 0, 1, 1});
    const PixelImage img = f.Draw();
    EXPECT_EQ(Red(img, 70, 192), 255);    // red only
    EXPECT_EQ(img.At(150, 192)[2], 255);  // the later sibling is on top
    EXPECT_EQ(Red(img, 150, 192), 0);
    EXPECT_EQ(Red(img, 50, 192), 0);  // outside: the clear colour
    EXPECT_EQ(Red(img, 70, 130), 0);
}

TEST(SceneRenderer, OpacityGroupsMultiplyAndHiddenObjectsAreSkipped) {
    RenderFixture f;
    SceneObject* group = f.harness.GetScene().CreateObject("Group", f.canvas);
    group->AddComponent<UIRect>();
    group->AddComponent<UIGroup>()->SetAlpha(0.5f);
    // The inner group lies inside the outer one, so its image is drawn at 0.5 * 0.5 = 0.25 of full
    // opacity.
    SceneObject* inner = f.harness.GetScene().CreateObject("Inner", group);
    inner->AddComponent<UIRect>();
    inner->AddComponent<UIGroup>()->SetAlpha(0.5f);
    f.Plain("Half", {-300, 0}, {200, 200}, {1, 0, 0, 1}, group);
    f.Plain("Quarter", {300, 0}, {200, 200}, {1, 0, 0, 1}, inner);
    f.Plain("Hidden", {0, 500}, {200, 200}, {1, 0, 0, 1})->Owner()->SetActive(false);
    const PixelImage img = f.Draw();
    // Over the black clear colour, half of 255 is about 128 and a quarter about 64; the tolerance
    // of 2 leaves room for rounding in the blending.
    EXPECT_NEAR(Red(img, 48, 192), 128, 2);
    EXPECT_NEAR(Red(img, 168, 192), 64, 2);
    // The hidden image would be centred here, as 500 units up are 100 pixels above row 192.
    EXPECT_EQ(Red(img, 108, 92), 0);
}

TEST(SceneRenderer, FilledImagesDrawOnlyTheirPart) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        // Pixels expected drawn and not drawn, offsets from the image centre (y down).
        int onX, onY, offX, offY;
    };
    // The image spans 50 pixels to each side of its centre. With 0.3 from the End of a vertical
    // fill, the top 30 rows are drawn: offset -40 is inside and the centre is not.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, 0.5f, true, -30, 0, 30, 0},
        {FillMethod::Horizontal, FillOrigin::End, 0.5f, true, 30, 0, -30, 0},
        {FillMethod::Vertical, FillOrigin::Start, 0.5f, true, 0, 30, 0, -30},
        {FillMethod::Vertical, FillOrigin::End, 0.3f, true, 0, -40, 0, 0},
        // A quarter from the top, clockwise: the upper-right quarter.
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, true, 30, -30, -30, -30},
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, false, -30, -30, 30, -30},
        // Three quarters from the bottom, clockwise: all but the lower-right quarter.
        {FillMethod::Radial360, FillOrigin::Start, 0.75f, true, 30, -30, 30, 30},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that no image or fill setting is left from the one
        // before.
        RenderFixture f;
        Image* image = f.Plain("Fill", {0, 0}, {500, 500}, {1, 0, 0, 1});
        image->SetFilled(true);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetClockwise(c.clockwise);
        const PixelImage img = f.Draw();
        // The index comes from the address of the element, which works only while the loop
        // variable is a reference into the array.
        const int line = static_cast<int>(&c - cases);
        EXPECT_EQ(Red(img, 108 + c.onX, 192 + c.onY), 255) << "case " << line;
        EXPECT_EQ(Red(img, 108 + c.offX, 192 + c.offY), 0) << "case " << line;
    }
}

TEST(SceneRenderer, RotationAndScaleApply) {
    RenderFixture f;
    Image* bar = f.Plain("Bar", {0, 0}, {600, 100}, {1, 0, 0, 1});
    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The scale acts along the bar's own axes, before the rotation, so it thins the bar to 10
    // pixels and leaves its length of 120. Applied after the rotation, it would shorten the
    // upright bar to rows 162 to 222 and the point at row 142 would be dark.
    bar->GetTransform().SetLocalScale({1, 0.5f, 1});
    const PixelImage img = f.Draw();
    EXPECT_EQ(Red(img, 108, 192 - 50), 255);  // stands upright
    EXPECT_EQ(Red(img, 108 + 50, 192), 0);
    // Column 116 would be lit at the full thickness, which reaches from 98 to 118; at half of it
    // the bar ends at 113.
    EXPECT_EQ(Red(img, 108 + 8, 192), 0);  // half as thick: 50 units = 10 px
    EXPECT_EQ(Red(img, 108 + 3, 192), 255);
}

TEST(SceneRenderer, SpritesAreTintedAndMissingOnesShowAPlaceholderLoggedOnce) {
    RenderFixture f;
    PixelImage green(2, 2);
    // Sets only green and alpha; the other channels stay at zero, so the tint can show in green
    // alone.
    for (int i = 0; i < 4; ++i) {
        green.rgba[i * 4 + 1] = 255;
        green.rgba[i * 4 + 3] = 255;
    }
    f.sprites->Add("Green", green);
    Image* tinted = f.Plain("Sprite", {-300, 0}, {200, 200}, {0.5f, 0.5f, 0.5f, 1});
    tinted->SetSprite("Green");
    f.Plain("Missing", {300, 0}, {200, 200}, {1, 1, 1, 1})->SetSprite("NoSuchSprite");
    // The capture starts before the first drawing, because that is when the missing sprite is met.
    LogCapture log;
    PixelImage img = f.Draw();
    // The second drawing meets the missing sprite again and must not add another warning.
    img = f.Draw();
    EXPECT_NEAR(img.At(48, 192)[1], 128, 2);
    EXPECT_EQ(img.At(48, 192)[0], 0);
    // The check allows two colours at this point, with red and blue either both full or both off,
    // so it does not depend on where the placeholder's pattern changes.
    const std::uint8_t* p = img.At(168, 192);
    EXPECT_TRUE((p[0] == 255 && p[2] == 255) || (p[0] == 0 && p[2] == 0));
    std::size_t warnings = 0;
    // Each comparison adds 0 or 1, so this counts the lines that name the sprite.
    for (const auto& line : log.Lines())
        warnings += line.text.find("NoSuchSprite") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST(SceneRenderer, AnEnlargedSpriteShowsEveryColumnAndRowOfItsTexture) {
    // Green, its last column red and its last row blue: a texel becomes 20 pixels.
    RenderFixture f;
    PixelImage marked(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::uint8_t* p = marked.At(x, y);
            p[0] = x == 3 && y < 3 ? 255 : 0;
            p[1] = x < 3 && y < 3 ? 255 : 0;
            p[2] = y == 3 ? 255 : 0;
            p[3] = 255;
        }
    }
    f.sprites->Add("Marked", marked);
    f.Plain("Sprite", {0, 0}, {400, 400}, Color::White())->SetSprite("Marked");
    const PixelImage img = f.Draw();
    EXPECT_EQ(img.At(80, 160)[1], 255);  // the first column and row
    EXPECT_EQ(Red(img, 140, 170), 255) << "the last column, right of the box";
    EXPECT_EQ(img.At(90, 225)[2], 255) << "the last row, at the box's foot";
}

TEST(SceneRenderer, TextDrawsInsideItsRectangleInItsColour) {
    RenderFixture f;
    SceneObject* label = f.harness.GetScene().CreateObject("Label", f.canvas);
    label->AddComponent<UIRect>()->SetSize({800, 200});
    label->GetTransform().SetPosition({0, 500, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("Quadrix");
    text->SetFontSize(120);
    text->SetColor({0, 1, 0, 1});
    const PixelImage img = f.Draw();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 216; ++x) {
            const bool lit = img.At(x, y)[1] > 100;
            // The label is 800 by 200 units, or 160 by 40 pixels, centred on (108, 92): columns 28
            // to 187 and rows 72 to 111.
            const bool inRect = x >= 28 && x < 188 && y >= 72 && y < 112;
            (inRect ? inside : outside) += lit;
            // The text is pure green on black, so red anywhere would mean a wrong colour, even on
            // the softened edges of the glyphs.
            EXPECT_EQ(img.At(x, y)[0], 0);
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

namespace {

// The columns and rows holding lit pixels (green above `threshold`), as x0, y0, x1, y1.
std::array<int, 4> LitBox(const PixelImage& img, int threshold = 100) {
    // Starts inside out, so the first lit pixel sets all four sides. A picture without lit pixels
    // keeps x1 and y1 at -1, which gives a negative width.
    std::array<int, 4> box{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (img.At(x, y)[1] > threshold)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                       std::max(box[3], y)};
        }
    }
    return box;
}

// A text as SDL_ttf renders it at a pixel size with the renderer's font, drawn in green on
// black.
PixelImage Glyphs(TextRenderer& texts, const char* text, bool bold, int pixels) {
    // Each step passes a null on, so a font that does not open or a text that does not render ends
    // as an image of 0 by 0 pixels instead of a crash.
    TTF_Font* font = TTF_OpenFont(texts.FontPathFor(text, bold).c_str(), pixels);
    SDL_Surface* glyphs = font ? TTF_RenderUTF8_Blended(font, text, {255, 255, 255, 255}) : nullptr;
    // The conversion fixes the byte order, so that the alpha can be read as the fourth byte of a
    // pixel.
    SDL_Surface* rgba =
        glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    PixelImage ink(rgba ? rgba->w : 0, rgba ? rgba->h : 0);
    for (int y = 0; y < ink.height; ++y) {
        // Rows are found by the surface's pitch, which can be larger than the width times four.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // The coverage of a glyph is in its alpha; copied to green, it can be measured by LitBox
        // just like a drawn frame.
        for (int x = 0; x < ink.width; ++x)
            ink.At(x, y)[1] = row[x * 4 + 3];
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(glyphs);
    if (font)
        TTF_CloseFont(font);
    return ink;
}

// Both columns are inclusive, so this is one less than the number of columns. That does no harm as
// long as widths are compared only with each other.
int Width(const std::array<int, 4>& box) {
    return box[2] - box[0];
}

}  // namespace

// At rest a text is rendered once, at its own pixel size (font size times the canvas scale),
// and drawn texel for pixel.
TEST(SceneRenderer, AStillTextIsRenderedOnceAtItsExactSizeAndDrawnUnscaled) {
    // Three scripts and one bold text, because the font file is chosen from the text and its
    // weight.
    const struct {
        const char* text;
        bool bold;
    } cases[] = {{"Quadrix", false}, {"Пауза", true}, {"已暂停", false}};
    for (const auto& c : cases) {
        // A new text renderer for each case, so its count of renders starts again at zero.
        RenderFixture f;
        SceneObject* label = f.harness.GetScene().CreateObject("Label", f.canvas);
        label->AddComponent<UIRect>()->SetSize({800, 200});
        auto* text = label->AddComponent<Text>();
        text->SetText(c.text);
        text->SetBold(c.bold);
        text->SetFontSize(120);
        text->SetColor({0, 1, 0, 1});
        const auto drawn = LitBox(f.Draw());
        // Draws the unchanged text a second time; the count of one below shows that the texture
        // was reused.
        f.Draw();
        const TextRenderer::Stats s = f.texts->GetStats();
        EXPECT_EQ(s.renders, 1u) << c.text;
        // With 5 canvas units to a pixel, a font size of 120 gives 24 pixels.
        const int pixels = static_cast<int>(std::lround(120 * Camera::PixelsPerUnit()));
        // Asks for the same text at the size worked out here. If the drawing had used another
        // size, this call would have to render and the count would rise to two.
        ASSERT_NE(f.texts->Render(c.text, pixels, c.bold, 0, HorizontalAlign::Center), nullptr);
        EXPECT_EQ(f.texts->GetStats().renders, 1u) << c.text << " was rendered at another size";
        // The triangle edges may take one more column of pixels; a pixel size more or less
        // would change the width by four.
        EXPECT_NEAR(Width(drawn), Width(LitBox(Glyphs(*f.texts, c.text, c.bold, pixels))), 2)
            << c.text;
    }
}

// A popping text (its scale rising to 1.4 and back over a second) is drawn from a few
// textures, each quad scaled to the size shown, about its own centre; the UI text and the
// world text alike. Large, so that a texture drawn at its own size instead (up to a half step,
// 9 %, off) shows beside the pixel or two that hinting and sampling give or take.
TEST(SceneRenderer, AnAnimatedScaleDrawsFromAFewTexturesScaledToTheSizeShown) {
    for (const bool world : {false, true}) {
        RenderFixture f;
        SceneObject* label = f.harness.GetScene().CreateObject("Points", f.canvas);
        if (world) {
            auto* text = label->AddComponent<Text3D>();
            text->SetText("+80");
            text->SetFontSize(300);
            text->SetColor({0, 1, 0, 1});
        } else {
            label->AddComponent<UIRect>()->SetSize({1000, 600});
            auto* text = label->AddComponent<Text>();
            text->SetText("+80");
            text->SetFontSize(300);
            text->SetColor({0, 1, 0, 1});
        }
        // The picture at scale 1 is the measure for all later frames, and its render is left out
        // of the count, which starts after it.
        const auto rest = LitBox(f.Draw());
        const TextRenderer::Stats before = f.texts->GetStats();
        for (int frame = 1; frame <= 60; ++frame) {
            const float t = static_cast<float>(frame) / 60.0f;
            // Rises over the first quarter of the second and falls over the rest: frame 15 has t =
            // 0.25 and scale 1.4, and frame 60 is back at 1.0.
            const float s = 1.0f + 0.4f * (t < 0.25f ? t / 0.25f : 1.0f - (t - 0.25f) / 0.75f);
            label->GetTransform().SetLocalScale({s, s, 1});
            const auto box = LitBox(f.Draw());
            EXPECT_NEAR(Width(box), Width(rest) * s, 4) << "frame " << frame << ", scale " << s;
            EXPECT_NEAR(box[3] - box[1], (rest[3] - rest[1]) * s, 4) << "frame " << frame;
            // The sum of two opposite sides is twice the centre, so a tolerance of 3 allows the
            // centre to drift by 1.5 pixels.
            EXPECT_NEAR(box[0] + box[2], rest[0] + rest[2], 3) << "frame " << frame;
            EXPECT_NEAR(box[1] + box[3], rest[1] + rest[3], 3) << "frame " << frame;
        }
        const TextRenderer::Stats after = f.texts->GetStats();
        // Sixty frames of changing scale may add three textures at most; one render for each new
        // size would fail here.
        EXPECT_LE(after.renders - before.renders, 3u) << (world ? "world text" : "UI text");
    }
}

TEST(SceneRenderer, ParticlesDrawWhereTheEffectThrowsThem) {
    RenderFixture f;
    SceneObject* burst = f.harness.GetScene().CreateObject("Burst", f.canvas);
    auto* effect = burst->AddComponent<ParticleEffect>();
    effect->SetStartColor({1, 0, 0, 1});
    ParticleBurst b;
    b.count = 8;
    // Without speed or gravity the particles stay where they start, at the centre of the canvas.
    // Their 100 units make 20 pixels, so column 138 is well outside.
    b.speedMin = b.speedMax = 0.0f;
    b.gravity = 0.0f;
    b.sizeMin = b.sizeMax = 100.0f;
    effect->SetBurst(b);
    effect->Play();
    f.harness.Step();
    // Checked first, so that a dark picture below points to the drawing and not to a burst without
    // particles.
    ASSERT_FALSE(effect->LiveParticles().empty());
    const PixelImage img = f.Draw();
    EXPECT_GT(Red(img, 108, 192), 100);
    EXPECT_EQ(Red(img, 108 + 30, 192), 0);
}

// A frame is drawn again only when something visible changed (Redraw::Needed); otherwise the
// target keeps the last picture. For every kind of change, what the screen would then show must
// be the full repaint of the changed scene, and the change must show.
TEST(SceneRenderer, EveryKindOfVisibleChangeMarksARedrawThatMatchesAFullRepaint) {
    RenderFixture f;
    Scene& s = f.harness.GetScene();
    PixelImage green(2, 2);
    for (int i = 0; i < 4; ++i) {
        green.rgba[i * 4 + 1] = 255;
        green.rgba[i * 4 + 3] = 255;
    }
    f.sprites->Add("Green", green);
    SceneObject* panel = s.CreateObject("Panel", f.canvas);
    panel->AddComponent<UIRect>()->SetSize({900, 900});
    auto* group = panel->AddComponent<UIGroup>();
    Image* back = f.Plain("Back", {0, 0}, {600, 600}, {0, 0, 1, 1}, panel);
    Image* bar = f.Plain("Bar", {0, -600}, {400, 100}, {1, 0, 0, 1}, panel);
    Image* extra = f.Plain("Extra", {0, 600}, {200, 200}, {1, 1, 0, 1});
    f.Plain("Under", {-300, 300}, {200, 200}, {1, 0, 0, 1});
    // Overlaps Under by 30 columns, so that changing the order of the two siblings alters the
    // picture.
    Image* over = f.Plain("Over", {-250, 300}, {200, 200}, {0, 1, 0, 1});
    SceneObject* label = s.CreateObject("Label", f.canvas);
    label->AddComponent<UIRect>()->SetSize({800, 200});
    label->GetTransform().SetPosition({0, 800, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText("Quadrix");
    text->SetFontSize(100);
    SceneObject* counter = s.CreateObject("Counter", f.canvas);
    counter->GetTransform().SetPosition({-300, -800, 0});
    auto* text3d = counter->AddComponent<Text3D>();
    text3d->SetText("7");
    text3d->SetFontSize(150);
    SceneObject* world = s.CreateObject("World", f.canvas);
    world->GetTransform().SetPosition({300, -800, 0});
    auto* sprite = world->AddComponent<SpriteRenderer>();
    auto* effect = s.CreateObject("Burst", f.canvas)->AddComponent<ParticleEffect>();
    // Keeps the burst from starting by itself; its start is one of the changes under test.
    effect->SetPlayOnEnable(false);
    effect->SetStartColor({0, 1, 1, 1});
    ParticleBurst burst;
    burst.speedMin = burst.speedMax = 600.0f;
    burst.gravity = 0.0f;
    burst.sizeMin = burst.sizeMax = 60.0f;
    // Shorter than the 0.2 seconds that the "particles end" change advances, so the burst is over
    // by then.
    burst.lifetime = 0.1f;
    effect->SetBurst(burst);
    // Filled by the "new object" change and used by "destroyed", which therefore has to come later
    // in the list.
    SceneObject* destroyed = nullptr;
    f.harness.Step();

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up: each one starts from the scene the earlier ones left. Several rely on
    // that, such as the fill settings, which need the image to be filled first, and "shown", which
    // needs "hidden". Moving an entry can leave another without a visible effect.
    const Change changes[] = {
        {"position",
         [&] {
             back->GetTransform().SetPosition({50, 0, 0});
         }},
        {"rotation",
         [&] {
             bar->GetTransform().SetLocalEulerAngles({0, 0, 30});
         }},
        {"scale",
         [&] {
             back->GetTransform().SetLocalScale({0.5f, 1, 1});
         }},
        {"size",
         [&] {
             bar->Owner()->Rect()->SetSizeDelta({300, 150});
         }},
        {"pivot",
         [&] {
             bar->Owner()->Rect()->SetPivot({0, 0});
         }},
        {"anchors",
         [&] {
             bar->Owner()->Rect()->SetAnchors({0, 0}, {0, 0});
         }},
        {"anchored position",
         [&] {
             bar->Owner()->Rect()->SetAnchoredPosition({40, 40});
         }},
        {"offsets",
         [&] {
             back->Owner()->Rect()->SetOffsetMax({400, 400});
         }},
        {"stretch", [&] { back->Owner()->Rect()->Stretch(); }},
        {"colour",
         [&] {
             back->SetColor({0, 1, 0, 1});
         }},
        {"sprite", [&] { extra->SetSprite("Green"); }},
        {"fill", [&] { back->SetFilled(true), back->SetFillAmount(0.5f); }},
        {"fill amount", [&] { back->SetFillAmount(0.3f); }},
        {"fill method", [&] { back->SetFillMethod(FillMethod::Radial360); }},
        {"fill origin", [&] { back->SetFillOrigin(FillOrigin::Top); }},
        {"fill direction", [&] { back->SetClockwise(false); }},
        {"wide",
         [&] {
             // Stretches the square 2 by 2 sprite to twice its height in width, so that keeping
             // the aspect, the next change, has something to correct.
             extra->Owner()->Rect()->SetSizeDelta({400, 200});
         }},
        {"preserve aspect", [&] { extra->SetPreserveAspect(true); }},
        {"opacity", [&] { group->SetAlpha(0.5f); }},
        {"hidden", [&] { bar->Owner()->SetActive(false); }},
        {"shown", [&] { bar->Owner()->SetActive(true); }},
        {"disabled", [&] { extra->SetEnabled(false); }},
        {"enabled", [&] { extra->SetEnabled(true); }},
        {"text", [&] { text->SetText("Blocks"); }},
        {"font size", [&] { text->SetFontSize(60); }},
        {"text colour",
         [&] {
             text->SetColor({1, 0, 1, 1});
         }},
        {"alignment", [&] { text->SetAlignment(HorizontalAlign::Left, VerticalAlign::Top); }},
        {"bold", [&] { text->SetBold(true); }},
        {"world text", [&] { text3d->SetText("3"); }},
        {"world text colour",
         [&] {
             text3d->SetColor({1, 0, 0, 1});
         }},
        {"world text size", [&] { text3d->SetFontSize(100); }},
        {"world sprite", [&] { sprite->SetSprite("Green"); }},
        {"world sprite colour",
         [&] {
             // The colour multiplies the sprite, which holds only green, so the change has to be
             // in the green part to be seen.
             sprite->SetColor({0, 0.5f, 0, 1});
         }},
        {"world sprite size",
         [&] {
             sprite->SetSize({200, 60});
         }},
        {"particles start", [&] { effect->Play(); }},
        {"particles move", [&] { f.harness.Step(); }},
        {"particles end", [&] { f.harness.Advance(0.2); }},
        {"sibling order", [&] { over->Owner()->SetAsFirstSibling(); }},
        {"parent",
         [&] {
             // Leaving the panel also takes the bar out of the group whose opacity was set to 0.5
             // above.
             bar->Owner()->SetParent(f.canvas, true), bar->SetColor({1, 1, 1, 1});
         }},
        {"new object",
         [&] {
             destroyed = f.Plain("New", {300, 300}, {200, 200}, {1, 0, 0, 1})->Owner();
         }},
        {"destroyed", [&] { destroyed->Destroy(), f.harness.Step(); }},
        {"new component",
         [&] {
             label->AddComponent<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
         }},
        {"screen size",
         [&] {
             // Comes last, because the new canvas size would otherwise apply to the changes after
             // it. The surface itself keeps its 384 rows, so the pictures can still be compared.
             Canvas::SetScreenSize({216, 300});
         }},
    };
    for (const Change& c : changes) {
        const PixelImage before = f.Draw();
        // Drawing must have cleared the mark; otherwise a mark left by the previous change would
        // be credited to this one.
        ASSERT_FALSE(Redraw::Needed()) << c.what;
        c.apply();
        // Has to be read before the next drawing, which clears it.
        const bool marked = Redraw::Needed();
        // Stands for what the screen would show: without a mark nothing is drawn and the old
        // picture stays.
        const PixelImage shown = marked ? f.Draw() : before;
        const PixelImage full = f.Draw();
        EXPECT_TRUE(marked) << c.what;
        // Guards the test itself, since a change that alters no pixel would pass the comparison
        // below without proving anything.
        EXPECT_NE(before.rgba, full.rgba) << c.what << " shows";
        EXPECT_EQ(shown.rgba, full.rgba) << c.what;
    }
}

// The counterpart of the test above: values set again unchanged must not cost a repaint.
TEST(SceneRenderer, SettingWhatIsShownAgainOrSteppingAnIdleSceneMarksNoRedraw) {
    RenderFixture f;
    Image* box = f.Plain("Box", {0, 0}, {500, 500}, {1, 0, 0, 1});
    // Stepping and drawing first clears the marks left by building the scene, so a mark found at
    // the end comes from the calls below.
    f.harness.Step();
    f.Draw();
    box->SetColor({1, 0, 0, 1});
    box->GetTransform().SetPosition(box->GetTransform().Position());
    box->Owner()->Rect()->SetSizeDelta(box->Owner()->Rect()->SizeDelta());
    box->Owner()->SetActive(true);
    box->SetEnabled(true);
    f.harness.Step(10);
    EXPECT_FALSE(Redraw::Needed());
}

TEST(SceneRenderer, AScrollViewShowsItsContentOnlyInsideItsWindowAndNestedWindowsIntersect) {
    RenderFixture f;
    // The outer window spans pixels 58..158 across; its content reaches far beyond.
    Image* outer = f.Plain("Outer", {0, 0}, {500, 500}, {0, 0, 0, 0});
    auto* view = outer->Owner()->AddComponent<ScrollView>();
    // 1500 units are 300 pixels, more than the screen is wide, so only the clipping can keep the
    // pixels around the window dark.
    Image* content = f.Plain("Content", {0, 0}, {1500, 1500}, {1, 0, 0, 1}, outer->Owner());
    view->SetContent(content->Owner());
    // The inner window (pixels 108..208) sticks out of the outer one on the right.
    Image* inner = f.Plain("Inner", {250, 0}, {500, 500}, {0, 0, 0, 0}, content->Owner());
    inner->Owner()->AddComponent<ScrollView>();
    // Visible only where the two windows overlap, columns 108 to 158: column 130 is in both, while
    // 170 is in the inner window alone.
    f.Plain("InnerContent", {250, 0}, {1500, 1500}, {0, 0, 1, 1}, inner->Owner());
    // Drawn after the scroll view: the clip is gone again.
    f.Plain("After", {-450, 0}, {100, 100}, {0, 1, 0, 1});

    const PixelImage img = f.Draw();
    EXPECT_EQ(Red(img, 80, 192), 255) << "outer content inside its window";
    EXPECT_EQ(Red(img, 80, 130), 0) << "outer content above its window is cut";
    EXPECT_EQ(Red(img, 50, 192), 0) << "outer content left of its window is cut";
    EXPECT_EQ(img.At(130, 192)[2], 255) << "inner content inside both windows";
    EXPECT_EQ(img.At(170, 192)[2], 0) << "inner content outside the outer window is cut";
    EXPECT_EQ(Red(img, 170, 192), 0);
    EXPECT_EQ(img.At(18, 192)[1], 255) << "a later sibling is not clipped";

    // A window that lies off the screen draws nothing of its content; the rest still draws.
    outer->Owner()->GetTransform().SetPosition({-5000, 0, 0});
    const PixelImage moved = f.Draw();
    for (int x : {10, 80, 130, 200})
        EXPECT_EQ(Red(moved, x, 192) + moved.At(x, 192)[2], 0) << x;
    EXPECT_EQ(moved.At(18, 192)[1], 255);
}

TEST(SceneRenderer, ScrollingTheContentMarksARedrawAndMovesWhatTheWindowShows) {
    RenderFixture f;
    Image* window = f.Plain("Window", {0, 0}, {500, 500}, {0, 0, 0, 0});
    auto* view = window->Owner()->AddComponent<ScrollView>();
    view->SetHorizontal(false);
    // A tall content, red in its top half and blue in its bottom half.
    SceneObject* content = f.Box("Content", window->Owner(), {0, 0}, {500, 1000}, false);
    // Transparent, so that the colours seen come from the two halves alone.
    content->GetComponent<Image>()->SetColor({0, 0, 0, 0});
    f.Plain("Top", {0, 250}, {500, 500}, {1, 0, 0, 1}, content);
    f.Plain("Bottom", {0, -250}, {500, 500}, {0, 0, 1, 1}, content);
    view->SetContent(content);
    view->SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(Red(f.Draw(), 108, 192), 255) << "the top of the content shows";
    // The drawing in the line above has cleared the mark, so the one expected below must come from
    // scrolling.
    EXPECT_FALSE(Redraw::Needed());

    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_TRUE(Redraw::Needed()) << "scrolling changes what is drawn";
    const PixelImage bottom = f.Draw();
    EXPECT_EQ(bottom.At(108, 192)[2], 255) << "the bottom of the content shows";
    // Scrolled to the bottom, the red half lies on rows 42 to 142, just above the window, so row
    // 130 would be red without the clipping.
    EXPECT_EQ(Red(bottom, 108, 130), 0) << "the top half is out of the window, and cut";
}
