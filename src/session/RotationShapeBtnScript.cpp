#include "session/RotationShapeBtnScript.h"

#include <string>

#include "platform/SceneObject.h"

namespace Tessera {

void RotationShapeBtnScript::setRemainTime(int remain) {
    remain_ = remain;
    const bool unlimited = remain > kUnlimitedAbove;
    if (Engine::Text* text = remeainTimeTxt.Get()) {
        text->SetText(unlimited ? "" : std::to_string(remain));
        text->Owner()->SetActive(!unlimited);
    }
    if (Engine::SceneObject* marker = unlimitedMarker.Get())
        marker->SetActive(unlimited);
}

}  // namespace Tessera
