#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Pointer.h"

namespace Engine {

/// A UI button: a press and a release over the same button is a click, which raises OnClick.
/// The button needs a pointer target (an image) on its object or below it to be hit.
///
/// A non-interactable button, or one below a non-interactable opacity group, is inert: it
/// still takes the pointer (what lies under it is not hit) but never clicks. A button leaves
/// drags to the handlers above it, so a list of buttons inside a scroll view still scrolls.
class Button : public Component, public PointerHandler {
public:
    /// Click listeners, called in the order they were attached.
    Event<>& OnClick() { return onClick_; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable itself, with every opacity group above it interactable.
    bool IsInteractable() const;
    /// True between an accepted pointer-down and its pointer-up.
    bool IsPressed() const { return pressed_; }

    /// Clicks as the pointer would, if the button is interactable and active.
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    bool TakesDrag() const override { return false; }

protected:
    void OnDisabled() override { pressed_ = false; }

private:
    Event<> onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace Engine
