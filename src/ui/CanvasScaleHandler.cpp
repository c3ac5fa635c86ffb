/*
 * Picks the canvas match factor once, at creation, from the screen's proportions in either
 * orientation.
 */
#include "ui/CanvasScaleHandler.h"

#include <algorithm>

#include "platform/Canvas.h"

namespace Tessera {

float CanvasScaleHandler::MatchFor(float width, float height) {
    const float shortSide = std::min(width, height);
    // Avoids dividing by zero.
    if (shortSide <= 0)
        return 0.5f;
    const float ratio = std::max(width, height) / shortSide;
    // 1536x2048 gives 1.33, so 1.0; 1080x1920 gives 1.78, so 0.5.
    return ratio < kTallRatio ? 1.0f : 0.5f;
}

void CanvasScaleHandler::OnCreated() {
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        const Engine::Vector2 screen = Engine::Canvas::ScreenSize();
        canvas->SetMatchWidthOrHeight(MatchFor(screen.x, screen.y));
    }
}

}  // namespace Tessera
