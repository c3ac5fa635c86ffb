#include "session/RotationShapeBtnScript.h"

#include <string>

#include "platform/Assets.h"
#include "platform/SceneObject.h"

namespace Tessera {

void RotationShapeBtnScript::OnCreated() {
    look = Engine::Assets::LoadRecord<ToolButtonLook>("ToolButtonLook");
}

void RotationShapeBtnScript::setRemainTime(int remainTime) {
    remain_ = remainTime;
    const bool unlimited = remainTime > kUnlimitedAbove;
    if (Engine::Text* text = remeainTimeTxt.Get()) {
        text->SetText(unlimited ? "" : std::to_string(remainTime));
        text->Owner()->SetActive(!unlimited);
    }
    if (Engine::SceneObject* marker = infinateTimeTxt.Get())
        marker->SetActive(unlimited);
    if (Engine::Image* circle = cirleImg.Get())
        look.Tint(*circle, unlimited);
}

}  // namespace Tessera
