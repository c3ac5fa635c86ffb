/*
 * Turns pointer events into clicks, testing interactability at the press and again at the click,
 * so a button made inert in between raises nothing.
 */
#include "platform/Button.h"

#include "platform/UIGroup.h"

namespace Engine {

bool Button::IsInteractable() const {
    if (!interactable_)
        return false;
    // The walk starts at the button's own object, so a group there counts too; disabled groups are
    // ignored.
    for (const SceneObject* o = Owner(); o != nullptr; o = o->Parent()) {
        for (const UIGroup* g : o->GetComponents<UIGroup>()) {
            if (g->IsEnabled() && !g->Interactable())
                return false;
        }
    }
    return true;
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick_.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*e*/) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent& /*e*/) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent& /*e*/) {
    Click();
}

}  // namespace Engine
