#include "app/TipViewLayout.h"

#include "app/LayoutKit.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "ui/TipView.h"

namespace Tessera {

Engine::SceneObject* TipViewLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* tip = LayoutKit::Screen(parent, "TipView");
    tip->GetComponent<Engine::UIGroup>()->SetBlocksPointer(false);
    auto* view = tip->AddComponent<TipView>();
    Engine::SceneObject* bubble = LayoutKit::Panel(tip, "Bubble", {0, 0}, {900, 200}, "TipBG");
    view->tipContent = bubble->Rect();
    view->txtTip = LayoutKit::Label(bubble, "Text", "", {0, 0}, {860, 180}, 44, "TipText");
    return tip;
}

}  // namespace Tessera
