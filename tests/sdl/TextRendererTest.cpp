#include "platform/sdl/TextRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Assets.h"

using namespace Engine;

namespace {

struct TextFonts : ::testing::Test {
    TextFonts() {
        TTF_Init();
        Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    }
    ~TextFonts() override {
        texts.reset();
        TTF_Quit();
    }
    std::unique_ptr<TextRenderer> texts = std::make_unique<TextRenderer>(nullptr);
};

}  // namespace

TEST_F(TextFonts, EachTextGetsAFontWithItsGlyphs) {
    std::string error;
    ASSERT_TRUE(texts->Open(error)) << error;
    const struct {
        const char* text;
        const char* font;
    } cases[] = {
        {"Play", "DejaVuSans.ttf"},
        {"Русский", "DejaVuSans.ttf"},
        {"Français\nEspañol", "DejaVuSans.ttf"},
        {"简体中文", "wqy-microhei.ttc"},
        // Latin beside Chinese: the fallback has both, so the line keeps one face.
        {"开始 v1.0", "wqy-microhei.ttc"},
        // A broken byte cannot be drawn by any font; the main face keeps the rest.
        {"Play\xff", "DejaVuSans.ttf"},
    };
    for (const auto& c : cases) {
        const std::string path = texts->FontPathFor(c.text, false);
        EXPECT_EQ(std::filesystem::path(path).filename(), c.font) << c.text;
    }
    EXPECT_EQ(std::filesystem::path(texts->FontPathFor("Play", true)).filename(),
              "DejaVuSans-Bold.ttf");
    EXPECT_EQ(std::filesystem::path(texts->FontPathFor("中文", true)).filename(),
              "wqy-microhei.ttc");
}
