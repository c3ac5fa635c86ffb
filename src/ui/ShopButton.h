#pragma once

#include "platform/Button.h"
#include "platform/Component.h"

namespace Tessera {

/// A shortcut button on its own object that opens the shop screen on top of the stack.
class ShopButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnShop;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnClicked();
    Engine::EventToken clickToken = 0;
};

}  // namespace Tessera
