/*
 * Applies the designed offsets once, at creation, and only when there is a top inset.
 */
#include "ui/CanvasSafeAreaHandler.h"

#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

float CanvasSafeAreaHandler::TopInset() {
    const Engine::Rect safe = Engine::Canvas::SafeArea();
    // y counts from the bottom: 2400 - (100 + 2200) leaves 100.
    return Engine::Canvas::ScreenSize().y - (safe.y + safe.height);
}

void CanvasSafeAreaHandler::OnCreated() {
    Engine::UIRect* rect = Owner()->Rect();
    if (rect == nullptr || TopInset() <= 0)
        return;
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

}  // namespace Tessera
