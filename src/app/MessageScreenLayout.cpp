#include "app/MessageScreenLayout.h"

#include "app/LayoutKit.h"
#include "platform/UIRect.h"
#include "ui/CommonMessageScreen.h"

namespace Tessera {

namespace {

// The dialog's button texts are set by whoever shows it, so the labels carry no text tag.
Engine::Button* DialogButton(Engine::SceneObject* panel, const char* name, Engine::Vector2 at,
                             Engine::Vector2 size, const char* colorTag,
                             Engine::Ref<Engine::Text>& label) {
    Engine::Button* b = LayoutKit::ActionButton(panel, name, "", at, size, nullptr, colorTag);
    // The button is made with an empty text tag, so its label is added here as a child and handed
    // back through the reference parameter.
    label = LayoutKit::Label(b->Owner(), "Label", "", {0, 0}, size, 56, "ButtonText");
    return b;
}

}  // namespace

Engine::SceneObject* MessageScreenLayout::Build(Engine::SceneObject* parent) {
    Engine::SceneObject* screen = LayoutKit::Screen(parent, "CommonMessageScreen");
    LayoutKit::Backdrop(screen);
    Engine::SceneObject* panel = LayoutKit::PopupPanel(screen, {0, 0}, {900, 700}, "PanelBG");
    auto* dialog = screen->AddComponent<CommonMessageScreen>();
    dialog->txtTitle = LayoutKit::Title(panel, "", 250, 64);
    dialog->txtDescription =
        LayoutKit::Label(panel, "Description", "", {0, 60}, {800, 260}, 48, "BodyText");
    dialog->btnConfirm = DialogButton(panel, "Confirm", {0, -230}, {420, 140}, "ButtonPrimary",
                                      dialog->btnConfirmText);
    dialog->btnPositive = DialogButton(panel, "Positive", {-200, -230}, {360, 140}, "ButtonPrimary",
                                       dialog->btnPositiveText);
    dialog->btnNegative = DialogButton(panel, "Negative", {200, -230}, {360, 140},
                                       "ButtonSecondary", dialog->btnNegativeText);
    dialog->WireButtons(LayoutKit::CloseButton(panel, nullptr));
    return screen;
}

}  // namespace Tessera
