#pragma once

#include "platform/Button.h"
#include "platform/Component.h"

namespace Tessera {

/// The press animation of a button: each click fires the animator trigger "Press" (when the
/// object has an animator) and plays the button feedback.
class ButtonAnimation : public Engine::Component {
public:
    bool doAnimate = true;
    Engine::Ref<Engine::Button> thisButton;

protected:
    void OnCreated() override;
    void OnFirstUpdate() override;
};

}  // namespace Tessera
