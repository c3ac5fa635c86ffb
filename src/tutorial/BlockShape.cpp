/*
 * Binds a piece to the tutorial's line rules and hides the hand tip after the base drag handling
 * has run, doing nothing more when the controller or the hand is absent.
 */
#include "tutorial/BlockShape.h"

#include "platform/SceneObject.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"

namespace Tessera::Tutorial {

Tessera::GamePlay* BlockShape::LineRules() const {
    return GamePlay::Instance();
}

void BlockShape::OnBeginDrag(const Engine::PointerEvent& e) {
    Tessera::BlockShape::OnBeginDrag(e);
    GamePlayUI* ui = GamePlayUI::InstanceIfExists();
    Engine::SceneObject* hand = ui == nullptr ? nullptr : ui->shapeDragHandImage.Get();
    if (hand != nullptr && hand->ActiveSelf())
        hand->SetActive(false);
}

}  // namespace Tessera::Tutorial
