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

    void setRemainTime(int remainTime) {
        if (Engine::Text* text = remeainTimeTxt.Get())
            text->SetText(std::to_string(remainTime));
    }
};

}  // namespace Tessera
