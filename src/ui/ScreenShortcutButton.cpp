#include "ui/ScreenShortcutButton.h"

#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void ScreenShortcutButton::OnCreated() {
    button_ = GetComponent<Engine::Button>();
}

void ScreenShortcutButton::OnEnabled() {
    if (button_)
        clickToken = button_->OnClick().Attach([this] { OnClicked(); }, this);
}

void ScreenShortcutButton::OnDisabled() {
    if (button_)
        button_->OnClick().Detach(clickToken);
}

void ScreenShortcutButton::OnClicked() {
    if (!ButtonPress::Accept())
        return;
    UIExtentions::Activate((UIController::Instance()->*screen_).Get(), true);
}

}  // namespace Tessera
