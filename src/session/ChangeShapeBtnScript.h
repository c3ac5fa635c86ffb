#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace Tessera {

/// The counter of the change-shape tool button.
class ChangeShapeBtnScript : public Engine::Component {
public:
    Engine::Ref<Engine::Text> remeainTimeTxt;

    void SetRemainTime(int remain) {
        if (Engine::Text* text = remeainTimeTxt.Get())
            text->SetText(std::to_string(remain));
    }
};

}  // namespace Tessera
