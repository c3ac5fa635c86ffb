#include "session/ScoreAnimator.h"

#include <string>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"

namespace Tessera {

using Engine::AnimatorClip;
using Engine::SceneObject;

namespace {
void Fade(SceneObject& target, float alpha) {
    // Only the alpha changes, so the label keeps its colour; a target without text is left alone.
    if (auto* text = target.GetComponent<Engine::Text>()) {
        Engine::Color c = text->GetColor();
        c.a = alpha;
        text->SetColor(c);
    }
}

// Rises by `rise` units while fading out in the second half.
AnimatorClip Rise(float seconds, float rise, float pop) {
    return AnimatorClip::Once(
        seconds,
        [rise, pop](SceneObject& target, float t) {
            // Grows from 1 to pop over the first quarter, then shrinks back to 1. With pop 1.4, t
            // = 0.25 gives 1.4 and t = 0.625 gives 1.2.
            const float scale =
                1.0f + (pop - 1.0f) * (t < 0.25f ? t / 0.25f : 1.0f - (t - 0.25f) / 0.75f);
            target.GetTransform().SetLocalScale({scale, scale, 1.0f});
            // This overwrites the local position, so where the label appears must come from its
            // parents.
            target.GetTransform().SetLocalPosition({0, rise * t, 0});
            // Opaque until t = 0.5, then linear: t = 0.75 gives alpha 0.5.
            Fade(target, t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
        },
        "Hidden");
}

AnimatorClip Hidden() {
    return AnimatorClip::Once(0.0f, [](SceneObject& target, float) { Fade(target, 0.0f); });
}
}  // namespace

void ScoreAnimator::AddClips(Engine::Animator& single, Engine::Animator& combo) {
    single.AddState("Hidden", Hidden());
    single.AddState("Animate", Rise(0.8f, 120.0f, 1.1f));
    single.AddState("Eliminate", Rise(1.0f, 80.0f, 1.4f));
    // These names must match the triggers Animate sets.
    single.AddTransition("Animate", "Animate");
    single.AddTransition("Eliminate", "Eliminate");
    single.SetDefaultState("Hidden");
    combo.AddState("Hidden", Hidden());
    combo.AddState("Combo", Rise(1.2f, 60.0f, 1.8f));
    combo.AddTransition("Combo", "Combo");
    combo.SetDefaultState("Hidden");
}

void ScoreAnimator::AddCalloutClips(Engine::Animator& callout) {
    callout.AddState("Hidden", Hidden());
    callout.AddState("Callout", Rise(1.1f, 90.0f, 1.5f));
    callout.AddTransition("Callout", "Callout");
    callout.SetDefaultState("Hidden");
}

void ScoreAnimator::AddNewBestClips(Engine::Animator& newBest) {
    newBest.AddState("Hidden", Hidden());
    // In place and barely growing: it sits tight between the score and the gifts.
    newBest.AddState("NewBest", Rise(1.6f, 0.0f, 1.08f));
    newBest.AddTransition("NewBest", "NewBest");
    newBest.SetDefaultState("Hidden");
}

void ScoreAnimator::ShowCallout(const std::string& text) {
    Engine::Text* label = txtCallout.Get();
    Engine::Animator* anim = calloutAnim.Get();
    if (label == nullptr || anim == nullptr)
        return;
    if (Engine::UIRect* holder =
            label->Owner()->Parent() ? label->Owner()->Parent()->Rect() : nullptr)
        holder->SetAnchoredPosition({0, lastPopY_ > 0.0f ? -calloutDistance : calloutDistance});
    label->SetText(text);
    anim->SetEnabled(true);
    anim->SetTrigger("Callout");
}

void ScoreAnimator::Animate(int score, int linesCleared, Engine::Vector3 scorePos) {
    Engine::UIRect* rect = Owner()->Rect();
    const std::string label = "+" + std::to_string(score);
    if (linesCleared >= 1) {
        lastPopY_ = scorePos.y;
        if (rect != nullptr)
            rect->SetAnchoredPosition3D(scorePos);
    } else {
        const Engine::Vector3 w = Engine::Camera::ScreenToWorld(pointerScreen_);
        GetTransform().SetPosition({w.x, w.y + 1.0f, 0});
    }
    Engine::Text* text = linesCleared >= 2 ? txtComboAnimatingScore.Get() : txtAnimatingScore.Get();
    Engine::Animator* anim = linesCleared >= 2 ? comboAnim.Get() : scoereAnim.Get();
    if (onePopAtATime) {
        // Both numbers move with this object: the one still fading would sit under the new one.
        Engine::Animator* other = linesCleared >= 2 ? scoereAnim.Get() : comboAnim.Get();
        if (other != nullptr)
            other->Play("Hidden");
    }
    if (text != nullptr)
        text->SetText(label);
    if (anim != nullptr) {
        anim->SetEnabled(true);
        anim->SetTrigger(linesCleared >= 2 ? "Combo" : linesCleared == 1 ? "Eliminate" : "Animate");
    }
}

}  // namespace Tessera
