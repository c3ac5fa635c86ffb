#pragma once

#include <functional>
#include <string>

#include "ui/CommonDialogueMessageType.h"

namespace Tessera {

/// What a message dialog shows, built with chained setters and shown with Show().
class CommonDialogueInfo {
public:
    using Action = std::function<void()>;

    /// The three button texts start as the localized "txtOk", "txtYes" and "txtNo".
    CommonDialogueInfo();

    CommonDialogueInfo& SetTitle(std::string text);
    CommonDialogueInfo& SetMessage(std::string text);
    CommonDialogueInfo& SetMessageType(CommonDialogueMessageType type);
    CommonDialogueInfo& SetConfirmButtonText(std::string text);
    CommonDialogueInfo& SetPositiveButtomText(std::string text);
    CommonDialogueInfo& SetNegativeButtonText(std::string text);
    CommonDialogueInfo& SetOnConfirmButtonClickListener(Action action);
    CommonDialogueInfo& SetOnPositiveButtonClickListener(Action action);
    CommonDialogueInfo& SetOnNegativeButtonClickListener(Action action);

    const std::string& GetTitle() const { return title; }
    const std::string& GetMessage() const { return message; }
    CommonDialogueMessageType GetMessageType() const { return messageType; }
    const std::string& GetConfirmButtonText() const { return txtConfirmButtonText; }
    const std::string& GetPositiveButtonText() const { return txtPositiveButtonText; }
    const std::string& GetNegativeButtonText() const { return txtNegativeButtonText; }
    const Action& GetOnConfirmButtonClickListener() const { return onConfirmButtonPressedAction; }
    const Action& GetOnPositiveButtonClickListener() const { return onPositiveButtonPressedAction; }
    const Action& GetOnNegativeButtonClickListener() const { return onNegativeButtonPressedAction; }

    /// Opens the controller's message screen on top of the stack with this content.
    void Show() const;

private:
    CommonDialogueMessageType messageType = CommonDialogueMessageType::Info;
    std::string title;
    std::string message;
    std::string txtConfirmButtonText;
    std::string txtPositiveButtonText;
    std::string txtNegativeButtonText;
    Action onPositiveButtonPressedAction;
    Action onNegativeButtonPressedAction;
    Action onConfirmButtonPressedAction;
};

}  // namespace Tessera
