#pragma once

#include <functional>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Text.h"
#include "ui/CommonDialogueInfo.h"

namespace Tessera {

/// The generic message dialog ("CommonMessageScreen"). Its buttons run the actions of the
/// dialog being shown; they do not close it themselves, the actions do.
class CommonMessageScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtDescription;
    Engine::Ref<Engine::Button> btnConfirm;
    Engine::Ref<Engine::Button> btnPositive;
    Engine::Ref<Engine::Button> btnNegative;
    Engine::Ref<Engine::Text> btnConfirmText;
    Engine::Ref<Engine::Text> btnPositiveText;
    Engine::Ref<Engine::Text> btnNegativeText;
    std::function<void()> OnPositiveButtonPressedAction;
    std::function<void()> OnNegativeButtonPressedAction;
    std::function<void()> OnConfirmButtonPressedAction;

    /// Shows the texts; an action that is not set keeps the previous action and button text.
    void SetDialogueInfo(const CommonDialogueInfo& info);
    /// Attaches the three dialog buttons (and a close button, when there is one) to their
    /// handlers; the scene builder calls it once the fields are set.
    void WireButtons(Engine::Button* closeButton = nullptr);
    void OnPositiveButtonPressed();
    void OnNegativeButtonPressed();
    void OnConfirmButtonPressed();
    void OnCloseButtonPressed();
};

}  // namespace Tessera
