#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "shell/Screens.h"

namespace Tessera {

/// A shortcut button on its own object that opens one screen of the controller on top of the
/// stack. The two shortcuts differ only in that screen and in the name of their button field.
class ScreenShortcutButton : public Engine::Component {
protected:
    /// `button` is the subclass's own button field; `screen` the controller's screen it opens.
    ScreenShortcutButton(Engine::Ref<Engine::Button>& button, Screens::ObjectRef Screens::*screen)
        : button_(button), screen_(screen) {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClicked();

    Engine::Ref<Engine::Button>& button_;
    Screens::ObjectRef Screens::*screen_;
    Engine::EventToken clickToken = 0;
};

}  // namespace Tessera
