#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

/// The root of a UI tree. Its rectangle covers the whole screen, measured in canvas units: the
/// screen is scaled so that the reference resolution (1080 x 1920 portrait) fits, matching the
/// width (match 0), the height (match 1) or a blend of both in between.
///
/// Screen positions are window pixels with the origin at the top-left corner and y growing
/// downwards (as the window system reports them). Canvas-local positions have the origin at the
/// screen centre and y growing upwards. The screen size is one value for the whole program,
/// set by the back end when the window opens or changes size.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    /// 0 scales by width, 1 by height; values between blend the two (in log space).
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas rectangle's size in canvas units (the screen divided by the scale factor).
    Vector2 Size() const;

    Vector2 ScreenToCanvas(Vector2 screenPixels) const;
    Vector2 CanvasToScreen(Vector2 canvasLocal) const;

    /// The window size in pixels (1080 x 1920 until the back end sets it).
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 pixels);
    /// The part of the screen free of notches and status bars, in pixels with the origin at
    /// the bottom-left corner (y up); the whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(Rect pixels);

    /// The first canvas still alive (the UI canvas of the game), or nullptr.
    static Canvas* Main();
    /// The scale factor of a canvas with the given settings on the current screen.
    static float ScaleFor(Vector2 reference, float match);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ApplyLayout();

    Vector2 reference_ = kReferenceResolution;
    float match_ = 0.0f;
};

}  // namespace Engine
