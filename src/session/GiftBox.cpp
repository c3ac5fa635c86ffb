/*
 * Remembers how a gift and its lid are placed, animates the lid open, and later puts everything
 * back. RecordOriginal has to run while the gift is still in its resting pose, because ResetUI
 * restores exactly what was recorded last.
 */
#include "session/GiftBox.h"

#include "platform/UIRect.h"
#include "tween/TSTween.h"
#include "tween/UIAnimation.h"

namespace Tessera {

namespace {
// Both kinds of animation are halted and then destroyed, so none is left to move the object later.
void StopAnimations(Engine::SceneObject* object) {
    if (object == nullptr)
        return;
    for (auto* animation : object->GetComponents<Plumcot::UIAnimation>()) {
        animation->Stop();
        animation->DestroyAnimation();
    }
    for (auto* tween : object->GetComponents<TSTween>()) {
        tween->Pause();
        tween->Destroy();
    }
}
}  // namespace

void GiftBox::OnCreated() {
    RecordOriginal();
}

void GiftBox::RecordOriginal() {
    originalParent = Owner()->Parent();
    originalScale = GetTransform().LocalScale();
    const Engine::UIRect* rect = Owner()->Rect();
    // An object without a rect records a zero position.
    const Engine::Vector2 anchored = rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{};
    originalPosition = {anchored.x, anchored.y, 0.0f};
    originalRotation = GetTransform().LocalEulerAngles();
    // With no lid wired yet, its recorded pose stays as it was, which is why recording again after
    // wiring matters.
    if (Engine::SceneObject* lid = giftTop.Get()) {
        if (const Engine::UIRect* lidRect = lid->Rect())
            originalTopPosition = lidRect->AnchoredPosition();
        originalTopRotation = lid->GetTransform().LocalEulerAngles();
    }
}

Engine::Routine GiftBox::PlayOpenAnimation() {
    Engine::SceneObject* lid = giftTop.Get();
    Engine::UIRect* rect = lid == nullptr ? nullptr : lid->Rect();
    // Without a lid that has a rect the routine ends at once, so a caller waiting on it is not
    // held up.
    if (rect == nullptr)
        co_return;
    Plumcot::UIAnimation* slide = Plumcot::UIAnimation::PositionX(*rect, kOpenLidX, kOpenSeconds);
    slide->style = Plumcot::UIAnimation::Style::EaseOut;
    slide->Play();
    Plumcot::UIAnimation* turn =
        Plumcot::UIAnimation::RotationZ(*rect, kOpenLidAngle, kOpenSeconds);
    turn->style = Plumcot::UIAnimation::Style::EaseOut;
    turn->Play();
    // ResetUI may destroy the animation during the wait, so it is watched through a reference and
    // the loop ends once it is gone. Slide and turn last equally long, so waiting for the turn
    // covers both.
    const Engine::Ref<Plumcot::UIAnimation> turning(turn);
    while (turning && !turning->isDestroyed && turning->IsPlaying())
        co_await Engine::NextFrame();
}

void GiftBox::setOpen() {
    Engine::SceneObject* lid = giftTop.Get();
    if (lid == nullptr)
        return;
    if (Engine::UIRect* rect = lid->Rect())
        rect->SetAnchoredPosition({kOpenLidX, originalPosition.y});
    lid->GetTransform().SetLocalEulerAngles(
        {originalRotation.x, originalRotation.y, kOpenLidAngle});
}

void GiftBox::ResetUI() {
    // Animations stop before the pose is written; one still running would overwrite it.
    StopAnimations(giftBase.Get());
    StopAnimations(giftTop.Get());
    StopAnimations(Owner());
    // The parent comes first, since the scale, position and angles below are relative to it.
    if (Engine::SceneObject* parent = originalParent.Get(); parent != Owner()->Parent())
        Owner()->SetParent(parent);
    GetTransform().SetLocalScale(originalScale);
    if (Engine::UIRect* rect = Owner()->Rect())
        rect->SetAnchoredPosition({originalPosition.x, originalPosition.y});
    GetTransform().SetLocalEulerAngles(originalRotation);
    if (Engine::SceneObject* lid = giftTop.Get()) {
        if (Engine::UIRect* lidRect = lid->Rect())
            lidRect->SetAnchoredPosition(originalTopPosition);
        lid->GetTransform().SetLocalEulerAngles(originalTopRotation);
    }
}

}  // namespace Tessera
