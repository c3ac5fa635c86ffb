/*
 * Joins the input gate and the press feedback in one call: the gate is asked first, so a press it
 * refuses makes no sound or vibration.
 */
#include "shell/ButtonPress.h"

#include "shell/InputManager.h"
#include "shell/UIFeedback.h"

namespace Tessera {

bool ButtonPress::Accept() {
    if (!GateOnly())
        return false;
    Feedback();
    return true;
}

void ButtonPress::Feedback() {
    UIFeedback::Instance()->PlayButtonPressEffect();
}

bool ButtonPress::GateOnly() {
    return InputManager::Instance()->canInput(kGateSeconds, true);
}

void ButtonPress::BlockTouch(float seconds) {
    InputManager::Instance()->DisableTouchForDelay(seconds);
}

}  // namespace Tessera
