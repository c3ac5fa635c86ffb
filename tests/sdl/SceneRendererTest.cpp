#include "platform/sdl/SceneRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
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
    ~RenderFixture() {
        scene.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    Image* Plain(const char* name, Vector2 centre, Vector2 size, Color c,
                 SceneObject* parent = nullptr) {
        Image* image = Box(name, parent, centre, size)->GetComponent<Image>();
        image->SetColor(c);
        return image;
    }
    PixelImage Draw() {
        scene->Draw(harness.GetScene());
        PixelImage out(216, 384);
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
    SceneObject* inner = f.harness.GetScene().CreateObject("Inner", group);
    inner->AddComponent<UIRect>();
    inner->AddComponent<UIGroup>()->SetAlpha(0.5f);
    f.Plain("Half", {-300, 0}, {200, 200}, {1, 0, 0, 1}, group);
    f.Plain("Quarter", {300, 0}, {200, 200}, {1, 0, 0, 1}, inner);
    f.Plain("Hidden", {0, 500}, {200, 200}, {1, 0, 0, 1})->Owner()->SetActive(false);
    const PixelImage img = f.Draw();
    EXPECT_NEAR(Red(img, 48, 192), 128, 2);
    EXPECT_NEAR(Red(img, 168, 192), 64, 2);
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
        RenderFixture f;
        Image* image = f.Plain("Fill", {0, 0}, {500, 500}, {1, 0, 0, 1});
        image->SetFilled(true);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetClockwise(c.clockwise);
        const PixelImage img = f.Draw();
        const int line = static_cast<int>(&c - cases);
        EXPECT_EQ(Red(img, 108 + c.onX, 192 + c.onY), 255) << "case " << line;
        EXPECT_EQ(Red(img, 108 + c.offX, 192 + c.offY), 0) << "case " << line;
    }
}

TEST(SceneRenderer, RotationAndScaleApply) {
    RenderFixture f;
    Image* bar = f.Plain("Bar", {0, 0}, {600, 100}, {1, 0, 0, 1});
    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    bar->GetTransform().SetLocalScale({1, 0.5f, 1});
    const PixelImage img = f.Draw();
    EXPECT_EQ(Red(img, 108, 192 - 50), 255);  // stands upright
    EXPECT_EQ(Red(img, 108 + 50, 192), 0);
    EXPECT_EQ(Red(img, 108 + 8, 192), 0);  // half as thick: 50 units = 10 px
    EXPECT_EQ(Red(img, 108 + 3, 192), 255);
}

TEST(SceneRenderer, SpritesAreTintedAndMissingOnesShowAPlaceholderLoggedOnce) {
    RenderFixture f;
    PixelImage green(2, 2);
    for (int i = 0; i < 4; ++i) {
        green.rgba[i * 4 + 1] = 255;
        green.rgba[i * 4 + 3] = 255;
    }
    f.sprites->Add("Green", green);
    Image* tinted = f.Plain("Sprite", {-300, 0}, {200, 200}, {0.5f, 0.5f, 0.5f, 1});
    tinted->SetSprite("Green");
    f.Plain("Missing", {300, 0}, {200, 200}, {1, 1, 1, 1})->SetSprite("NoSuchSprite");
    LogCapture log;
    PixelImage img = f.Draw();
    img = f.Draw();
    EXPECT_NEAR(img.At(48, 192)[1], 128, 2);
    EXPECT_EQ(img.At(48, 192)[0], 0);
    const std::uint8_t* p = img.At(168, 192);
    EXPECT_TRUE((p[0] == 255 && p[2] == 255) || (p[0] == 0 && p[2] == 0));
    std::size_t warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text.find("NoSuchSprite") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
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
            const bool inRect = x >= 28 && x < 188 && y >= 72 && y < 112;
            (inRect ? inside : outside) += lit;
            EXPECT_EQ(img.At(x, y)[0], 0);
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(SceneRenderer, ParticlesDrawWhereTheEffectThrowsThem) {
    RenderFixture f;
    SceneObject* burst = f.harness.GetScene().CreateObject("Burst", f.canvas);
    auto* effect = burst->AddComponent<ParticleEffect>();
    effect->SetStartColor({1, 0, 0, 1});
    ParticleBurst b;
    b.count = 8;
    b.speedMin = b.speedMax = 0.0f;
    b.gravity = 0.0f;
    b.sizeMin = b.sizeMax = 100.0f;
    effect->SetBurst(b);
    effect->Play();
    f.harness.Step();
    ASSERT_FALSE(effect->LiveParticles().empty());
    const PixelImage img = f.Draw();
    EXPECT_GT(Red(img, 108, 192), 100);
    EXPECT_EQ(Red(img, 108 + 30, 192), 0);
}
