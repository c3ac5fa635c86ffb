#include "app/TipViewLayout.h"

#include "app/LayoutKit.h"
#include "platform/Assets.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "platform/sdl/AssetChecks.h"
#include "ui/TipView.h"

namespace Tessera {

Engine::SceneObject* TipViewLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* tip = LayoutKit::Screen(parent, "TipView");
    // Relies on LayoutKit::Screen having put a UIGroup on the object it returns.
    tip->GetComponent<Engine::UIGroup>()->SetBlocksPointer(false);
    auto* view = tip->AddComponent<TipView>();
    Engine::SceneObject* bubble = LayoutKit::Panel(tip, "Bubble", {0, 0}, {760, 120}, "TipBG");
    view->tipContent = bubble->Rect();
    view->txtTip = LayoutKit::Label(bubble, "Text", "", {0, 0}, {720, 110}, 40, "TipText");
    return tip;
}

TipPlacements TipViewLayout::Placements() {
    Engine::AssetChecks::Register(
        "TipPlacements", [] { (void)Engine::Assets::LoadRecord<TipPlacements>("TipPlacements"); });
    return Engine::Assets::LoadRecord<TipPlacements>("TipPlacements");
}

}  // namespace Tessera
