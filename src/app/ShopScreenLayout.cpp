#include "app/ShopScreenLayout.h"

#include "app/LayoutKit.h"
#include "platform/UIGroup.h"
#include "ui/ShopScreen.h"

namespace Tessera {

Engine::SceneObject* ShopScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "Shop");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {900, 900}, "ScreenBG");
    auto* shop = screen->AddComponent<ShopScreen>();
    Engine::Ref<ShopScreen> self = shop;
    // The one offer sits in the middle of the panel (the panel keeps its size: it hides the
    // tool dialog it may open over).
    LayoutKit::Title(panel, "txtShopTitle", 340, 72);
    Engine::Button* watch =
        LayoutKit::ActionButton(panel, "WatchVideo", "txtFreeGems", {0, -110}, {700, 200}, [self] {
            if (ShopScreen* s = self.Get())
                s->OnGetFreeGemsButtonPressed();
        });
    shop->btnWatchVideo = watch->Owner()->AddComponent<Engine::UIGroup>();
    shop->txtWatchVideoReward =
        LayoutKit::Label(panel, "Reward", "", {0, 80}, {700, 90}, 48, "GemText");
    LayoutKit::CloseButton(panel, [self] {
        if (ShopScreen* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
