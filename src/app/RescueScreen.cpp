#include "app/RescueScreen.h"

#include "app/LayoutKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "session/RescueGame.h"

namespace Tessera {

Engine::SceneObject* RescueScreen::Build(Engine::Scene& scene, Engine::SceneObject* parent) {
    Engine::SceneObject* root = scene.CreateObject("RescueGame", parent);
    // Hidden before anything is attached: showing the screen is what pauses the game.
    root->SetActive(false);
    root->AddComponent<Engine::UIRect>()->Stretch();
    // The dimmer takes every touch meant for the board below.
    root->AddComponent<Engine::Image>()->SetSprite("Dimmer");

    Engine::SceneObject* panel = LayoutKit::Rect(scene, "Panel", root, {0, 40}, {900, 1100});
    panel->AddComponent<Engine::Image>()->SetSprite("Panel");
    Engine::Text* title = LayoutKit::Label(scene, "txtTitle", panel, {0, 440}, {840, 120}, 64, "");
    title->SetBold(true);
    LayoutKit::Label(scene, "txtRescueMessage", panel, {0, 300}, {840, 100}, 48,
                     "Continue this game?", "txtRescueMessage");
    Engine::Image* gems = LayoutKit::Picture(scene, "gemsIcon", panel, {0, 110}, {180, 180}, "Gem");

    auto* rescue = root->AddComponent<RescueGame>();
    Engine::Button* withGems = LayoutKit::TextButton(
        scene, "BtnRescueWithGems", panel, {0, -90}, {620, 150}, "ButtonGreen", "",
        [rescue] { rescue->OnContinueWithGemsButtonPressed(); });
    LayoutKit::Picture(scene, "GemIcon", withGems->Owner(), {-120, 0}, {80, 80}, "Gem");
    Engine::Text* price = LayoutKit::Label(scene, "txtRescueGemAmount", withGems->Owner(), {60, 0},
                                           {240, 100}, 60, "");
    price->SetBold(true);
    Engine::Button* withAds = LayoutKit::TextButton(
        scene, "BtnRescueWithAds", panel, {0, -270}, {620, 150}, "ButtonBlue", "txtWatchVideo",
        [rescue] { rescue->OnContinueWithWatchVideoButtonPressed(); });
    LayoutKit::TextButton(scene, "BtnClose", panel, {0, -440}, {500, 120}, "ButtonGrey",
                          "txtNoThanks", [rescue] { rescue->OnCloseButtonPressed(); });

    rescue->txtTitle = title;
    rescue->gemsIcon = gems->Owner()->Rect();
    rescue->txtRescueGemAmount = price;
    rescue->BtnRescueWithAds = withAds;
    return root;
}

}  // namespace Tessera
