#include "app/RescueScreen.h"

#include "app/LayoutKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "session/RescueGame.h"

namespace Tessera {

Engine::SceneObject* RescueScreen::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    Engine::SceneObject* root = scene.CreateObject("RescueGame", parent);
    // Hidden before anything is attached: showing the screen is what pauses the game.
    root->SetActive(false);
    root->AddComponent<Engine::UIRect>()->Stretch();
    // The backdrop takes every touch meant for the board below.
    LayoutKit::Backdrop(root);

    Engine::SceneObject* panel = LayoutKit::PopupPanel(root, {0, 40}, {900, 1100}, "PanelBG");
    Engine::Text* title = LayoutKit::Label(panel, "txtTitle", "", {0, 440}, {840, 120}, 64);
    title->SetBold(true);
    LayoutKit::Label(panel, "txtRescueMessage", "txtRescueMessage", {0, 300}, {840, 100}, 48,
                     "BodyText");
    Engine::Image* gems = LayoutKit::Picture(panel, "gemsIcon", {0, 110}, {180, 180}, "Gem");

    auto* rescue = root->AddComponent<RescueGame>();
    Engine::Button* withGems =
        LayoutKit::ActionButton(panel, "BtnRescueWithGems", "", {0, -90}, {620, 150},
                                [rescue] { rescue->OnContinueWithGemsButtonPressed(); });
    LayoutKit::Picture(withGems->Owner(), "GemIcon", {-120, 0}, {80, 80}, "Gem");
    Engine::Text* price = LayoutKit::Label(withGems->Owner(), "txtRescueGemAmount", "", {60, 0},
                                           {240, 100}, 60, "ButtonText");
    price->SetBold(true);
    Engine::Button* withAds = LayoutKit::ActionButton(
        panel, "BtnRescueWithAds", "txtWatchVideo", {0, -270}, {620, 150},
        [rescue] { rescue->OnContinueWithWatchVideoButtonPressed(); }, "ButtonSecondary");
    // Dimmed while no advert is loaded.
    withAds->Owner()->AddComponent<Engine::UIGroup>();
    LayoutKit::ActionButton(
        panel, "BtnClose", "txtNoThanks", {0, -440}, {500, 120},
        [rescue] { rescue->OnCloseButtonPressed(); }, "ButtonSecondary");

    rescue->txtTitle = title;
    rescue->gemsIcon = gems->Owner()->Rect();
    rescue->txtRescueGemAmount = price;
    rescue->BtnRescueWithAds = withAds;
    return root;
}

}  // namespace Tessera
