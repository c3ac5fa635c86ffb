#include "app/ToolDialogLayout.h"

#include "app/LayoutKit.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "session/ToolUseQueryScript.h"

namespace Tessera {

Engine::SceneObject* ToolDialogLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "ToolUseQuery");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {900, 1000}, "ScreenBG");
    auto* query = screen->AddComponent<ToolUseQueryScript>();
    auto call = LayoutKit::Caller(query);
    query->txtTitle = LayoutKit::Title(panel, "", 380, 68);
    query->txtContent = LayoutKit::Label(panel, "Content", "", {0, 190}, {780, 220}, 44);
    Engine::SceneObject* icon = LayoutKit::Panel(panel, "GemsIcon", {0, 10}, {130, 130}, "");
    icon->GetComponent<Engine::Image>()->SetSprite("Gem");
    icon->GetComponent<Engine::Image>()->SetPointerTarget(false);
    query->gemsIcon = icon->Rect();

    Engine::Button* withGems =
        LayoutKit::ActionButton(panel, "BtnUseWithGems", "", {0, -170}, {620, 150},
                                call(&ToolUseQueryScript::OnContinueWithGemsButtonPressed));
    Engine::SceneObject* gem =
        LayoutKit::Panel(withGems->Owner(), "GemIcon", {-120, 0}, {80, 80}, "");
    gem->GetComponent<Engine::Image>()->SetSprite("Gem");
    gem->GetComponent<Engine::Image>()->SetPointerTarget(false);
    query->txtRescueGemAmount = LayoutKit::Label(withGems->Owner(), "txtRescueGemAmount", "",
                                                 {60, 0}, {240, 100}, 60, "ButtonText");
    Engine::Button* withAds = LayoutKit::ActionButton(
        panel, "BtnRescueWithAds", "txtWatchVideo", {0, -350}, {620, 150},
        call(&ToolUseQueryScript::OnContinueWithWatchVideoButtonPressed), "ButtonSecondary");
    withAds->Owner()->AddComponent<Engine::UIGroup>();
    query->BtnRescueWithAds = withAds;
    LayoutKit::CloseButton(panel, call(&ToolUseQueryScript::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
