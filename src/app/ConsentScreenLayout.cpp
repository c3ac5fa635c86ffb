#include "app/ConsentScreenLayout.h"

#include "app/ShellWidgets.h"
#include "ui/ConsentSetting.h"

namespace Tessera {

Engine::SceneObject* ConsentScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = ShellWidgets::Screen(parent, "ConsentSetting");
    ShellWidgets::Backdrop(screen);
    Engine::SceneObject* panel =
        ShellWidgets::Panel(screen, "Panel", {0, 0}, {940, 1100}, "PanelBG");
    auto* consent = screen->AddComponent<ConsentSetting>();
    Engine::Ref<ConsentSetting> self = consent;
    auto call = [self](void (ConsentSetting::*handler)()) {
        return [self, handler] {
            if (ConsentSetting* s = self.Get())
                (s->*handler)();
        };
    };
    ShellWidgets::Label(panel, "Title", "txtConsentTitle", {0, 440}, {820, 110}, 64);
    ShellWidgets::Label(panel, "Message", "txtConsentMessage", {0, 170}, {840, 400}, 44,
                        "BodyText");
    ShellWidgets::ActionButton(panel, "Continue", "txtConsentContinue", {0, -150}, {640, 150},
                               call(&ConsentSetting::OnContinueButtonPressed));
    ShellWidgets::ActionButton(panel, "NotNow", "txtConsentNotNow", {0, -320}, {640, 150},
                               call(&ConsentSetting::OnNotNowButtonPressed), "ButtonSecondary");
    ShellWidgets::ActionButton(panel, "PrivacyPolicy", "txtPrivacyPolicy", {0, -460}, {640, 100},
                               call(&ConsentSetting::OnPrivacyPolicyButtonPressed),
                               "ButtonSecondary");
    return screen;
}

}  // namespace Tessera
