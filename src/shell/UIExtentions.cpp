/*
 * Shows and hides screen objects and passes the stack bookkeeping and the closing on to Screens,
 * while a null target is ignored.
 */
#include "shell/UIExtentions.h"

#include "platform/SceneObject.h"
#include "shell/Screens.h"

namespace Tessera {

void UIExtentions::Activate(Engine::SceneObject* target, bool addToStack) {
    if (target == nullptr)
        return;
    Screens* controller = Screens::Instance();
    if (controller != nullptr)
        controller->CancelPendingClose(target);
    target->SetActive(true);
    target->SetAsLastSibling();
    if (addToStack && controller != nullptr)
        controller->Push(target->Name());
}

void UIExtentions::Deactivate(Engine::SceneObject* target) {
    if (target == nullptr)
        return;
    Screens* controller = Screens::Instance();
    // With no Screens instance there is nobody to run a delayed close, so the object is hidden at
    // once.
    if (controller == nullptr) {
        target->SetActive(false);
        return;
    }
    controller->CloseScreen(target);
}

}  // namespace Tessera
