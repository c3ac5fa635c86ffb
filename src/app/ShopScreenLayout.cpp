#include "app/ShopScreenLayout.h"

#include "app/ShellWidgets.h"
#include "platform/UIGroup.h"
#include "ui/ShopScreen.h"

namespace Tessera {

Engine::SceneObject* ShopScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = ShellWidgets::Screen(parent, "Shop");
    ShellWidgets::Backdrop(screen);
    Engine::SceneObject* panel =
        ShellWidgets::Panel(screen, "Panel", {0, 0}, {900, 900}, "ScreenBG");
    auto* shop = screen->AddComponent<ShopScreen>();
    Engine::Ref<ShopScreen> self = shop;
    ShellWidgets::Label(panel, "Title", "txtShopTitle", {0, 340}, {700, 110}, 72);
    Engine::Button* watch = ShellWidgets::ActionButton(panel, "WatchVideo", "txtFreeGems", {0, -40},
                                                       {700, 200}, [self] {
                                                           if (ShopScreen* s = self.Get())
                                                               s->OnGetFreeGemsButtonPressed();
                                                       });
    shop->btnWatchVideo = watch->Owner()->AddComponent<Engine::UIGroup>();
    shop->txtWatchVideoReward =
        ShellWidgets::Label(panel, "Reward", "", {0, 120}, {700, 90}, 48, "GemText");
    ShellWidgets::CloseButton(panel, [self] {
        if (ShopScreen* s = self.Get())
            s->OnCloseButtonPressed();
    });
    return screen;
}

}  // namespace Tessera
