#pragma once

#include "ui/ScreenShortcutButton.h"

namespace Tessera {

/// A shortcut button on its own object that opens the settings screen on top of the stack.
class SettingButton : public ScreenShortcutButton {
public:
    SettingButton() : ScreenShortcutButton(btnSetting, &Screens::settingScreen) {}

    Engine::Ref<Engine::Button> btnSetting;
};

}  // namespace Tessera
