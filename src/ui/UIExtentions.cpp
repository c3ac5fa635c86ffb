/*
 * Shows and hides screens, keeping the controller's screen stack in step when there is a
 * controller.
 */
#include "ui/UIExtentions.h"

#include "platform/SceneObject.h"
#include "ui/UIController.h"

namespace Tessera {

void UIExtentions::Activate(Engine::SceneObject* target, bool addToStack) {
    if (target == nullptr)
        return;
    UIController* controller = UIController::Instance();
    // A close still running would hide the screen and pop its name after kCloseSeconds, so it is
    // dropped before the screen shows again.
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
    UIController* controller = UIController::Instance();
    if (controller == nullptr) {
        target->SetActive(false);
        return;
    }
    controller->CloseScreen(target);
}

}  // namespace Tessera
