#pragma once

#include "platform/Button.h"
#include "platform/Component.h"

namespace Tessera {

/// A shortcut button on its own object that opens the settings screen on top of the stack.
class SettingButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnSetting;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClicked();
    Engine::EventToken clickToken = 0;
};

}  // namespace Tessera
