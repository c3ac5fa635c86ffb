/*
 * Converts between screen pixels and world positions through the main canvas's transform when
 * there is a canvas, and otherwise with a centred, y-flipped mapping at the reference scale.
 */
#include "platform/Camera.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"

namespace Engine {

Vector3 Camera::ScreenToWorld(Vector2 screenPixels) {
    if (Canvas* c = Canvas::Main()) {
        const Vector2 local = c->ScreenToCanvas(screenPixels);
        const Vector3 world = c->GetTransform().TransformPoint({local.x, local.y, 0.0f});
        // Drops any z the canvas transform brings in, so the result stays in the plane z = 0.
        return {world.x, world.y, 0.0f};
    }
    const Vector2 screen = Canvas::ScreenSize();
    const float scale = PixelsPerUnit();
    return {(screenPixels.x - screen.x * 0.5f) / scale, (screen.y * 0.5f - screenPixels.y) / scale,
            0.0f};
}

Vector2 Camera::WorldToScreen(Vector3 world) {
    if (Canvas* c = Canvas::Main()) {
        const Vector3 local = c->GetTransform().InverseTransformPoint(world);
        return c->CanvasToScreen(local.XY());
    }
    const Vector2 screen = Canvas::ScreenSize();
    const float scale = PixelsPerUnit();
    return {screen.x * 0.5f + world.x * scale, screen.y * 0.5f - world.y * scale};
}

float Camera::PixelsPerUnit() {
    if (Canvas* c = Canvas::Main()) {
        const float s = c->GetTransform().LossyScale().x;
        // One world unit spans 1 / s canvas units: a scale factor of 2 with s = 0.5 gives 4
        // pixels.
        return c->ScaleFactor() / (s == 0.0f ? 1.0f : s);
    }
    return Canvas::ScaleFor(Canvas::kReferenceResolution, 0.0f);
}

}  // namespace Engine
