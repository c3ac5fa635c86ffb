#pragma once

#include "ui/ScreenShortcutButton.h"

namespace Tessera {

/// A shortcut button on its own object that opens the shop screen on top of the stack.
class ShopButton : public ScreenShortcutButton {
public:
    ShopButton() : ScreenShortcutButton(btnShop, &Screens::shopScreen) {}

    Engine::Ref<Engine::Button> btnShop;
};

}  // namespace Tessera
