/*
 * Builds the gem counter button in the top right corner of its parent, with a gem icon and a
 * balance label. It starts invisible and passes touches through, and ShopButton and
 * CurrencyDisplay are attached to the same object to give it its behaviour.
 */
#include "app/CurrencyButtonLayout.h"

#include "app/LayoutKit.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "profile/CurrencyDisplay.h"
#include "ui/ShopButton.h"

namespace Tessera {

Engine::SceneObject* CurrencyButtonLayout::Build(Engine::SceneObject* parent) {
    Engine::Button* button = LayoutKit::ActionButton(parent, "CurrencyBalanceButton", "", {0, 0},
                                                     {320, 110}, nullptr, "PanelBG");
    Engine::SceneObject* o = button->Owner();
    Engine::UIRect* rect = o->Rect();
    // Anchor and pivot are both the top right corner, so the offset is a margin of 30 inwards. In
    // a parent whose corner is at (540, 960) the button covers x 190 to 510 and y 820 to 930.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-30, -30});
    // Hidden until a gem screen fades it in; while hidden it lets touches through to the game.
    auto* group = o->AddComponent<Engine::UIGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksPointer(false);
    o->AddComponent<ShopButton>();
    Engine::SceneObject* icon = LayoutKit::Panel(o, "ShopButtonGemsIcon", {-110, 0}, {80, 80}, "");
    icon->GetComponent<Engine::Image>()->SetSprite("Gem");
    auto* display = o->AddComponent<CurrencyDisplay>();
    display->txtGemsBalance =
        LayoutKit::Label(o, "Balance", "", {40, 0}, {200, 100}, 52, "GemText");
    display->RefreshCurrencyBalance();
    return o;
}

}  // namespace Tessera
