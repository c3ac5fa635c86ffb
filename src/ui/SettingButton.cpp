/*
 * Turns a click on the Button found on its own object into opening the settings screen; the
 * listener is attached only between OnEnabled and OnDisabled, and a press that ButtonPress refuses
 * does nothing.
 */
#include "ui/SettingButton.h"

#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"
#include "ui/UIController.h"

namespace Tessera {

void SettingButton::OnCreated() {
    btnSetting = GetComponent<Engine::Button>();
}

void SettingButton::OnEnabled() {
    if (btnSetting)
        clickToken = btnSetting->OnClick().Attach([this] { OnClicked(); }, this);
}

void SettingButton::OnDisabled() {
    if (btnSetting)
        btnSetting->OnClick().Detach(clickToken);
}

void SettingButton::OnClicked() {
    if (!ButtonPress::Accept())
        return;
    UIExtentions::Activate(UIController::Instance()->settingScreen.Get(), true);
}

}  // namespace Tessera
