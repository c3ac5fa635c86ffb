/*
 * Keeps the screen size, safe area and list of living canvases in one shared state, from which
 * each canvas derives its scale and rectangle. Changing the screen size, reference or match lays
 * out the affected canvases at once, while scale factors and conversions are computed on demand
 * from the current values. Canvases join the list when created and leave it when destroyed, which
 * is how a screen resize reaches them.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ClassState.h"
#include "platform/Redraw.h"
#include "platform/UIRect.h"

namespace Engine {
namespace {

struct ScreenState final : ClassState {
    Vector2 size = Canvas::kReferenceResolution;
    std::optional<Rect> safeArea;
    std::vector<Canvas*> canvases;  // alive canvases in creation order
    void Reset() override {
        size = Canvas::kReferenceResolution;
        safeArea.reset();
        canvases.clear();
    }
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

float Canvas::ScaleFor(Vector2 reference, float match) {
    const Vector2 screen = ScreenSize();
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        // The logarithms need positive ratios, so an empty screen or reference falls back to 1,
        // which also gives callers a usable divisor.
        return 1.0f;
    }
    // Blending in log space keeps the scale the same whether the screen is wider or taller.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // With match 0.5, a 2160 x 1920 screen against 1080 x 1920 has logarithms 1 and 0, blended to
    // 0.5, so the scale is about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, match));
}

void Canvas::SetReferenceResolution(Vector2 r) {
    Redraw::Set(reference_, r);
    ApplyLayout();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    Redraw::Set(match_, std::clamp(match, 0.0f, 1.0f));
    ApplyLayout();
}

float Canvas::ScaleFactor() const {
    return ScaleFor(reference_, match_);
}

Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPixels) const {
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    // Pixel y grows downwards, hence the swapped subtraction: at scale 1 on a 1080 x 1920 screen,
    // pixel (0, 0) becomes (-540, 960).
    return {(screenPixels.x - screen.x * 0.5f) / scale, (screen.y * 0.5f - screenPixels.y) / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasLocal) const {
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    return {screen.x * 0.5f + canvasLocal.x * scale, screen.y * 0.5f - canvasLocal.y * scale};
}

Vector2 Canvas::ScreenSize() {
    return State().size;
}

void Canvas::SetScreenSize(Vector2 pixels) {
    ScreenState& s = State();
    Redraw::Set(s.size, pixels);
    for (Canvas* c : s.canvases)
        c->ApplyLayout();
}

Rect Canvas::SafeArea() {
    const ScreenState& s = State();
    return s.safeArea ? *s.safeArea : Rect{0, 0, s.size.x, s.size.y};
}

void Canvas::SetSafeArea(Rect pixels) {
    State().safeArea = pixels;
    Redraw::Mark();
}

Canvas* Canvas::Main() {
    const ScreenState& s = State();
    return s.canvases.empty() ? nullptr : s.canvases.front();
}

void Canvas::OnCreated() {
    State().canvases.push_back(this);
    // ApplyLayout does nothing without a rectangle, so one must exist before it is called.
    if (Owner()->Rect() == nullptr)
        Owner()->AddComponent<UIRect>();
    ApplyLayout();
}

void Canvas::OnDestroyed() {
    std::erase(State().canvases, this);
    Redraw::Mark();
}

void Canvas::ApplyLayout() {
    UIRect* rect = Owner()->Rect();
    if (rect == nullptr)
        return;
    // The canvas is centred on its object, so canvas-local and object-local positions agree.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({});
    rect->SetSizeDelta(Size());
}

}  // namespace Engine
