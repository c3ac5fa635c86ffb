#include "app/PauseScreenLayout.h"

#include "app/LayoutKit.h"
#include "ui/PauseGame.h"

namespace Tessera {

Engine::SceneObject* PauseScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "PauseGame");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {900, 1000}, "ScreenBG");
    auto* pause = screen->AddComponent<PauseGame>();
    auto call = LayoutKit::Caller(pause);
    LayoutKit::Title(panel, "txtPauseTitle", 380, 72);
    LayoutKit::ActionButton(panel, "Resume", "txtResume", {0, 150}, {700, 170},
                            call(&PauseGame::OnResumeButtonPressed));
    pause->restartButton =
        LayoutKit::ActionButton(panel, "Restart", "txtRestart", {0, -60}, {700, 170},
                                call(&PauseGame::OnRestartButtonPressed), "ButtonSecondary")
            ->Owner();
    pause->homeButton =
        LayoutKit::ActionButton(panel, "Home", "txtHome", {0, -270}, {700, 170},
                                call(&PauseGame::OnHomeButtonPressed), "ButtonSecondary")
            ->Owner();
    LayoutKit::CloseButton(panel, call(&PauseGame::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
