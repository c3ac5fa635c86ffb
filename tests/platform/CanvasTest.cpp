/*
 * Checks how Canvas scales a 1080 x 1920 reference layout to a screen and how Camera maps between
 * pixels and world units. Screen size and safe area are class-level state, so they are set after a
 * fixture is built and return to their defaults with the next Harness.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"

using namespace Engine;

TEST(Canvas, ScaleFactorMatchesWidthHeightOrBlend) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // Match 0 uses the width ratio, 1 the height ratio. For 1080 x 2400 these are 1 and 1.25, and
    // the 0.5 blend is geometric: sqrt(1.25) = 1.1180, not the average 1.125.
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},  {{540, 960}, 0.5f, 0.5f},      {{1080, 2400}, 0.0f, 1.0f},
        {{1080, 2400}, 1.0f, 1.25f}, {{1080, 2400}, 0.5f, 1.1180f}, {{1536, 2048}, 1.0f, 1.0667f},
    };
    for (const Case& c : cases) {
        UiFixture f;
        Canvas::SetScreenSize(c.screen);
        auto* canvas = f.canvas->GetComponent<Canvas>();
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
        // The canvas rectangle always covers the whole screen.
        const Vector2 size = f.canvas->Rect()->Size();
        EXPECT_NEAR(size.x * c.scale, c.screen.x, 0.5f);
        EXPECT_NEAR(size.y * c.scale, c.screen.y, 0.5f);
    }
}

TEST(Canvas, ScreenPixelsMapToCentredYUpWorldAndBack) {
    UiFixture f;
    Canvas::SetScreenSize({540, 960});  // half the reference: 2 world units per pixel
    // Pixel (0, 0) is 270 left of and 480 above the centre; at 2 units per pixel that gives (-540,
    // 960).
    const Vector3 topLeft = Camera::ScreenToWorld({0, 0});
    EXPECT_FLOAT_EQ(topLeft.x, -540.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 960.0f);
    EXPECT_EQ(Camera::ScreenToWorld({270, 480}), Vector3(0, 0, 0));
    // The reverse halves the offsets and flips y: 270 + 50 = 320 and 480 + 100 = 580.
    const Vector2 back = Camera::WorldToScreen({100, -200, 0});
    EXPECT_FLOAT_EQ(back.x, 320.0f);
    EXPECT_FLOAT_EQ(back.y, 580.0f);
    EXPECT_FLOAT_EQ(Camera::PixelsPerUnit(), 0.5f);
    // The canvas object's own transform is part of the mapping.
    f.canvas->GetTransform().SetPosition({10, 20, 0});
    EXPECT_EQ(Camera::ScreenToWorld({270, 480}), Vector3(10, 20, 0));
}

TEST(Canvas, ClassStateResetsScreenAndSafeArea) {
    {
        UiFixture f;
        EXPECT_EQ(Canvas::SafeArea(), (Rect{0, 0, 1080, 1920}));
        Canvas::SetScreenSize({720, 1280});
        Canvas::SetSafeArea({0, 0, 720, 1200});
        EXPECT_EQ(Canvas::SafeArea().height, 1200.0f);
    }
    Harness h;
    EXPECT_EQ(Canvas::ScreenSize(), Canvas::kReferenceResolution);
    EXPECT_EQ(Canvas::SafeArea(), (Rect{0, 0, 1080, 1920}));
    // A plain Harness creates no canvas, and the destroyed one must not linger here.
    EXPECT_EQ(Canvas::Main(), nullptr);
}
