/*
 * Subscribes to the button on the first update, using the reference found at creation; an object
 * without an animator turns doAnimate off and still gives the press feedback.
 */
#include "shell/ButtonAnimation.h"

#include "platform/Animator.h"
#include "shell/UIFeedback.h"

namespace Tessera {

void ButtonAnimation::OnCreated() {
    thisButton = GetComponent<Engine::Button>();
    if (GetComponent<Engine::Animator>() == nullptr)
        doAnimate = false;
}

void ButtonAnimation::OnFirstUpdate() {
    if (!thisButton)
        return;
    // The handler holds a Ref instead of this, so a click arriving after the component is gone
    // ends at the null check.
    Engine::Ref<ButtonAnimation> self = this;
    thisButton->OnClick().Attach([self] {
        ButtonAnimation* me = self.Get();
        if (me == nullptr)
            return;
        if (me->doAnimate) {
            if (auto* animator = me->GetComponent<Engine::Animator>())
                animator->SetTrigger("Press");
        }
        UIFeedback::Instance()->PlayButtonPressEffect();
    });
}

}  // namespace Tessera
