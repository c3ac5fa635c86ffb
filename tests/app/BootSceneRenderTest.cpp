#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/SpriteSource.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextRenderer.h"
#include "support/AdvertsOff.h"
#include "support/HeadlessCanvas.h"
#include "theme/SpriteLibrary.h"

// The game's sprite descriptions, as the executable installs them at start-up.
static const bool kGameSprites =
    (Engine::SpriteSource::Install(Tessera::SpriteLibrary::LoadAll), true);

using namespace Engine;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// The boot scene drawn headless, as the program draws it, with the sprites and fonts of the
// shipped assets; the frame is also written beside the build for a look by eye.
struct BootSceneFrame {
    Engine::Harness harness;
    HeadlessCanvas canvas{kWidth, kHeight};

    BootSceneFrame() {
        Tessera::BuildScene(harness.GetScene());
        SwitchAdvertsOff();
    }

    // Canvas units: the reference is 1080 x 1920, so one screen pixel is three units.
    void AddImage(const char* name, const char* sprite, Vector2 at, float size) {
        SceneObject* o = harness.GetScene().CreateObject(name, harness.Find("Canvas"));
        auto* rect = o->AddComponent<UIRect>();
        rect->SetSize({size, size * (std::string(sprite).starts_with("flag_") ? 2.0f / 3 : 1)});
        rect->SetAnchoredPosition(at);
        o->AddComponent<Image>()->SetSprite(sprite);
    }
    void AddText(const char* name, const char* text, Vector2 at) {
        SceneObject* o = harness.GetScene().CreateObject(name, harness.Find("Canvas"));
        auto* rect = o->AddComponent<UIRect>();
        rect->SetSize({1000, 160});
        rect->SetAnchoredPosition(at);
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(90);
    }
    PixelImage Draw() { return canvas.Draw(harness.GetScene()); }
};

int Brightest(const PixelImage& img, int x0, int y0, int x1, int y1) {
    int best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            best = std::max(best, static_cast<int>(img.At(x, y)[0]));
    return best;
}

}  // namespace

TEST(BootSceneFrame, ShowsThemeSpritesAndChineseText) {
    BootSceneFrame f;
    f.harness.Step();
    // Centred on the canvas: a ClearView star block, a Candy block, the Chinese flag, a text.
    f.AddImage("StarBlock", "clearview_block_6", {-300, 300}, 270);
    f.AddImage("CandyBlock", "candy_block_1", {0, 300}, 270);
    f.AddImage("Flag", "flag_zh", {300, 300}, 270);
    f.AddText("Chinese", "简体中文 开始游戏", {0, -150});
    const PixelImage img = f.Draw();
    std::string error;
    ASSERT_TRUE(PngWriter::Write(QUADRIX_BINARY_DIR "/boot-scene.png", img, &error)) << error;

    // Screen centre (180, 320); the star block spans x 35..125, y 175..265.
    const std::uint8_t* face = img.At(50, 190);
    EXPECT_TRUE(face[0] < 200 && face[1] > 220 && face[2] > 220)
        << "the pale cyan face, not the magenta placeholder: " << int(face[0]) << ","
        << int(face[1]) << "," << int(face[2]);
    const std::uint8_t* star = img.At(80, 220);
    EXPECT_LT(star[1], 120) << "the dark star mark at the block's centre";
    const std::uint8_t* flag = img.At(260, 235);
    EXPECT_GT(flag[0], 180);
    EXPECT_LT(flag[2], 80);
    // The text line (y about 355..385) holds glyph strokes brighter than the background.
    EXPECT_GT(Brightest(img, 40, 340, 320, 400), 200);
}
