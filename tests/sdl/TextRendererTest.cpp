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

// A thousand different texts, ten a frame at many sizes, through caches far smaller than
// that: the fonts never pass their bound, a frame keeps everything it has drawn (drawing it
// again renders nothing), and when a frame ends the textures and layouts are back within
// theirs.
TEST(TextCaches, StayWithinTheirBoundsAndKeepWhatTheFrameDrew) {
    TTF_Init();
    Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    TextCacheSettings limits;
    limits.textureBytes = 64 * 1024;
    limits.fonts = 4;
    limits.layouts = 16;
    {
        TextRenderer texts(renderer, limits);
        std::string error;
        ASSERT_TRUE(texts.Open(error)) << error;
        for (int frame = 0; frame < 100; ++frame) {
            struct Drawn {
                std::string text;
                const TextLayout* layout;
                std::vector<std::string> lines;
                const TextRenderer::Rendered* rendered;
                SDL_Texture* texture;
            };
            std::vector<Drawn> drawn;
            std::size_t frameBytes = 0;
            for (int i = 0; i < 10; ++i) {
                const int n = frame * 10 + i;
                const std::string text = "Text number " + std::to_string(n);
                const int size = 10 + n % 23;
                const TextLayout& layout = texts.Layout(text, size, size / 2, n % 2 == 0, 300, 120);
                const auto* rendered = texts.Render(layout, n % 2 == 0, HorizontalAlign::Center);
                ASSERT_NE(rendered, nullptr) << text;
                frameBytes += static_cast<std::size_t>(rendered->width) * rendered->height * 4;
                drawn.push_back({text, &layout, layout.lines, rendered, rendered->texture});
                ASSERT_LE(texts.GetStats().fonts, limits.fonts) << text;
            }
            // The frame's own texts may take more room than the bound, never more than that.
            EXPECT_LE(texts.GetStats().textureBytes, std::max(limits.textureBytes, frameBytes));
            const std::uint64_t renders = texts.GetStats().renders;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                const Drawn& d = drawn[i];
                EXPECT_EQ(d.layout->lines, d.lines) << d.text;
                const int size = 10 + (frame * 10 + static_cast<int>(i)) % 23;
                EXPECT_EQ(&texts.Layout(d.text, size, size / 2, i % 2 == 0, 300, 120), d.layout);
                const auto* again = texts.Render(*d.layout, i % 2 == 0, HorizontalAlign::Center);
                EXPECT_EQ(again, d.rendered) << d.text;
                EXPECT_EQ(again->texture, d.texture) << d.text;
            }
            EXPECT_EQ(texts.GetStats().renders, renders) << "frame " << frame;
            texts.EndFrame();
            const TextRenderer::Stats s = texts.GetStats();
            EXPECT_LE(s.textureBytes, limits.textureBytes) << "frame " << frame;
            EXPECT_LE(s.layouts, limits.layouts) << "frame " << frame;
            EXPECT_LE(s.fonts, limits.fonts) << "frame " << frame;
        }
        EXPECT_EQ(texts.GetStats().renders, 1000u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
