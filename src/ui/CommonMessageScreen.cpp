/*
 * Fills one reusable dialog and routes its button clicks to the actions stored for it.
 * SetDialogueInfo copies texts and actions into the screen, and WireButtons binds the clicks to
 * handlers that read those actions at the time of the press. One wiring therefore serves every
 * dialog shown later.
 */
#include "ui/CommonMessageScreen.h"

#include "shell/ButtonPress.h"
#include "shell/UIExtentions.h"

namespace Tessera {

namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool show) {
    if (button)
        button->Owner()->SetActive(show);
}

void Run(const std::function<void()>& action) {
    if (action) {
        // A copy: the action may show another dialog, which replaces the stored one.
        std::function<void()> call = action;
        call();
    }
}

}  // namespace

void CommonMessageScreen::SetDialogueInfo(const CommonDialogueInfo& info) {
    SetLabel(txtTitle, info.GetTitle());
    SetLabel(txtDescription, info.GetMessage());
    // The action decides whether the label is touched too, so a button's text and its action
    // change as a pair.
    if (info.GetOnPositiveButtonClickListener()) {
        OnPositiveButtonPressedAction = info.GetOnPositiveButtonClickListener();
        SetLabel(btnPositiveText, info.GetPositiveButtonText());
    }
    if (info.GetOnNegativeButtonClickListener()) {
        OnNegativeButtonPressedAction = info.GetOnNegativeButtonClickListener();
        SetLabel(btnNegativeText, info.GetNegativeButtonText());
    }
    if (info.GetOnConfirmButtonClickListener()) {
        OnConfirmButtonPressedAction = info.GetOnConfirmButtonClickListener();
        SetLabel(btnConfirmText, info.GetConfirmButtonText());
    }
    // The type alone decides which buttons are visible, not which actions are set: a Confirmation
    // with only a positive action still shows both buttons.
    const bool confirmation = info.GetMessageType() == CommonDialogueMessageType::Confirmation;
    ShowButton(btnNegative, confirmation);
    ShowButton(btnPositive, confirmation);
    ShowButton(btnConfirm, !confirmation);
}

void CommonMessageScreen::WireButtons(Engine::Button* closeButton) {
    // The click handlers hold this reference instead of a raw pointer and test it on each click,
    // so a click does nothing once the reference is empty.
    Engine::Ref<CommonMessageScreen> self = this;
    auto bind = [&](Engine::Button* button, void (CommonMessageScreen::*handler)()) {
        // Buttons missing from the scene are skipped, which also covers the default null close
        // button.
        if (button == nullptr)
            return;
        button->OnClick().Attach([self, handler] {
            if (CommonMessageScreen* screen = self.Get())
                (screen->*handler)();
        });
    };
    bind(btnPositive.Get(), &CommonMessageScreen::OnPositiveButtonPressed);
    bind(btnNegative.Get(), &CommonMessageScreen::OnNegativeButtonPressed);
    bind(btnConfirm.Get(), &CommonMessageScreen::OnConfirmButtonPressed);
    bind(closeButton, &CommonMessageScreen::OnCloseButtonPressed);
}

void CommonMessageScreen::OnPositiveButtonPressed() {
    if (ButtonPress::Accept())
        Run(OnPositiveButtonPressedAction);
}

void CommonMessageScreen::OnNegativeButtonPressed() {
    if (ButtonPress::Accept())
        Run(OnNegativeButtonPressedAction);
}

void CommonMessageScreen::OnConfirmButtonPressed() {
    if (ButtonPress::Accept())
        Run(OnConfirmButtonPressedAction);
}

// Closing hides the dialog without running any of the three actions, so it does not count as a
// negative answer.
void CommonMessageScreen::OnCloseButtonPressed() {
    if (ButtonPress::Accept())
        UIExtentions::Deactivate(Owner());
}

}  // namespace Tessera
