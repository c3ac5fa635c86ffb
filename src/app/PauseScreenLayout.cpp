#include "app/PauseScreenLayout.h"

#include "app/ShellWidgets.h"
#include "ui/PauseGame.h"

namespace Tessera {

Engine::SceneObject* PauseScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = ShellWidgets::Screen(parent, "PauseGame");
    ShellWidgets::Backdrop(screen);
    Engine::SceneObject* panel =
        ShellWidgets::Panel(screen, "Panel", {0, 0}, {900, 1000}, "ScreenBG");
    auto* pause = screen->AddComponent<PauseGame>();
    Engine::Ref<PauseGame> self = pause;
    auto call = [self](void (PauseGame::*handler)()) {
        return [self, handler] {
            if (PauseGame* p = self.Get())
                (p->*handler)();
        };
    };
    ShellWidgets::Label(panel, "Title", "txtPauseTitle", {0, 380}, {760, 110}, 72);
    ShellWidgets::ActionButton(panel, "Resume", "txtResume", {0, 150}, {700, 170},
                               call(&PauseGame::OnResumeButtonPressed));
    ShellWidgets::ActionButton(panel, "Restart", "txtRestart", {0, -60}, {700, 170},
                               call(&PauseGame::OnRestartButtonPressed), "ButtonSecondary");
    ShellWidgets::ActionButton(panel, "Home", "txtHome", {0, -270}, {700, 170},
                               call(&PauseGame::OnHomeButtonPressed), "ButtonSecondary");
    ShellWidgets::CloseButton(panel, call(&PauseGame::OnCloseButtonPressed));
    return screen;
}

}  // namespace Tessera
