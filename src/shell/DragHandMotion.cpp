#include "shell/DragHandMotion.h"

#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "tween/TSTween.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

void DragHandMotion::OnEnabled() {
    Engine::UIRect* rect = Owner()->Rect();
    if (rect == nullptr)
        return;
    StopMotion();
    rect->SetAnchoredPosition(from);
    TSTweenExtentions::AnchoredPosition(*rect, to, seconds)
        ->SetEase(Ease::EaseOut)
        ->SetLoop(-1, LoopType::Loop);
}

void DragHandMotion::OnDisabled() {
    StopMotion();
}

void DragHandMotion::StopMotion() {
    // A hidden hand keeps its tween paused; showing it again starts one afresh.
    for (TSTween* tween : Owner()->GetComponents<TSTween>()) {
        tween->SetEnabled(false);
        tween->Destroy();
    }
}

}  // namespace Tessera
