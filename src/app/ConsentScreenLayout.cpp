#include "app/ConsentScreenLayout.h"

#include "app/LayoutKit.h"
#include "ui/ConsentSetting.h"

namespace Tessera {

Engine::SceneObject* ConsentScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "ConsentSetting");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {940, 1100}, "PanelBG");
    auto* consent = screen->AddComponent<ConsentSetting>();
    auto call = LayoutKit::Caller(consent);
    LayoutKit::Title(panel, "txtConsentTitle", 440, 64);
    LayoutKit::Label(panel, "Message", "txtConsentMessage", {0, 170}, {840, 400}, 44, "BodyText");
    LayoutKit::ActionButton(panel, "Continue", "txtConsentContinue", {0, -150}, {640, 150},
                            call(&ConsentSetting::OnContinueButtonPressed));
    LayoutKit::ActionButton(panel, "NotNow", "txtConsentNotNow", {0, -320}, {640, 150},
                            call(&ConsentSetting::OnNotNowButtonPressed), "ButtonSecondary");
    LayoutKit::ActionButton(panel, "PrivacyPolicy", "txtPrivacyPolicy", {0, -460}, {640, 100},
                            call(&ConsentSetting::OnPrivacyPolicyButtonPressed), "ButtonSecondary");
    return screen;
}

}  // namespace Tessera
