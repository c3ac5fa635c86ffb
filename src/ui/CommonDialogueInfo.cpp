/*
 * Collects the content of a message dialog and hands it to the shared message screen. Each setter
 * returns the same object, so calls chain and end in Show. CommonMessageScreen copies the texts
 * and actions it takes, so the info object may be a temporary that dies right after Show.
 */
#include "ui/CommonDialogueInfo.h"

#include "shell/UIExtentions.h"
#include "ui/CommonMessageScreen.h"
#include "ui/UIController.h"
#include "ui/UIText.h"

namespace Tessera {

CommonDialogueInfo::CommonDialogueInfo()
    : txtConfirmButtonText(UIText::Get("txtOk")),
      txtPositiveButtonText(UIText::Get("txtYes")),
      txtNegativeButtonText(UIText::Get("txtNo")) {}

CommonDialogueInfo& CommonDialogueInfo::SetTitle(std::string text) {
    title = std::move(text);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetMessage(std::string text) {
    message = std::move(text);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetMessageType(CommonDialogueMessageType type) {
    messageType = type;
    return *this;
}

// The text reaches the screen only together with a confirm listener, because CommonMessageScreen
// skips the label of a button whose action is empty. The same holds for the other two button
// texts.
CommonDialogueInfo& CommonDialogueInfo::SetConfirmButtonText(std::string text) {
    txtConfirmButtonText = std::move(text);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetPositiveButtomText(std::string text) {
    txtPositiveButtonText = std::move(text);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetNegativeButtonText(std::string text) {
    txtNegativeButtonText = std::move(text);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnConfirmButtonClickListener(Action action) {
    onConfirmButtonPressedAction = std::move(action);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnPositiveButtonClickListener(Action action) {
    onPositiveButtonPressedAction = std::move(action);
    return *this;
}

CommonDialogueInfo& CommonDialogueInfo::SetOnNegativeButtonClickListener(Action action) {
    onNegativeButtonPressedAction = std::move(action);
    return *this;
}

void CommonDialogueInfo::Show() const {
    UIController* controller = UIController::Instance();
    Engine::SceneObject* screen = controller->commonMessageScreen.Get();
    // Without a message screen nothing is shown and none of the actions will run.
    if (screen == nullptr)
        return;
    UIExtentions::Activate(screen, true);
    // Passes the whole object; the message type then decides which buttons appear.
    if (auto* messageScreen = screen->GetComponent<CommonMessageScreen>())
        messageScreen->SetDialogueInfo(*this);
}

}  // namespace Tessera
