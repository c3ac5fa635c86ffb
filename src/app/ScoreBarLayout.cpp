/*
 * Equips the score bar with two gift boxes, a glow behind each and the ScoreModeProgresssBar that
 * gets references to them. The first gift stands at the share of the bar that AWART_SCORE is of
 * MAX_SCORE, the second at the right end. Gift and Glow each create an object with its own
 * Animator, and Build then connects the results to the component.
 */
#include "app/ScoreBarLayout.h"

#include <cmath>
#include <string>

#include "app/LayoutKit.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UIRect.h"
#include "session/GiftBox.h"
#include "session/ScoreModeProgresssBar.h"

namespace Tessera {

using Engine::SceneObject;

namespace {
constexpr float kBarWidth = 900.0f;
constexpr float kGiftY = 40.0f;

// The box shakes before it opens.
void AddShake(Engine::Animator& animator) {
    animator.AddState("Idle");
    animator.AddState("NoMatches", Engine::AnimatorClip::Once(0.5f, [](SceneObject& o, float t) {
                          // With t from 0 to 1 the sine makes three full swings while 1 - t damps
                          // them: t = 1/12 gives 12 * 1 * 11/12 = 11 degrees, and t = 1 ends
                          // upright.
                          const float angle = 12.0f * std::sin(t * 6.0f * 3.14159265f) * (1 - t);
                          o.GetTransform().SetLocalEulerAngles({0, 0, angle});
                      }));
    animator.AddTransition("NoMatches", "NoMatches");
    animator.SetDefaultState("Idle");
}

// The glow behind a gift swells and fades when its gems are paid out.
Engine::Animator* Glow(const std::string& name, SceneObject* bar, float x) {
    Engine::Image* glow = LayoutKit::Picture(bar, name, {x, kGiftY}, {150, 150}, "Glow");
    auto* animator = glow->Owner()->AddComponent<Engine::Animator>();
    // A clip of zero length that sets the scale to zero, so the glow is not visible while idle.
    animator->AddState("Idle", Engine::AnimatorClip::Once(0.0f, [](SceneObject& o, float) {
                           o.GetTransform().SetLocalScale({0, 0, 0});
                       }));
    animator->AddState("Eliminate", Engine::AnimatorClip::Once(0.6f, [](SceneObject& o, float t) {
                           // Grows from 0 to 1.6 at t = 0.5 and back to about 0 at t = 1, which
                           // matches the idle scale.
                           const float s = 1.6f * std::sin(t * 3.14159265f);
                           o.GetTransform().SetLocalScale({s, s, 1});
                       }));
    animator->AddTransition("Eliminate", "Eliminate");
    animator->SetDefaultState("Idle");
    return animator;
}

GiftBox* Gift(const std::string& name, SceneObject* bar, float x) {
    SceneObject* gift = LayoutKit::Rect(bar, name, {x, kGiftY}, {100, 100});
    Engine::Image* base = LayoutKit::Picture(gift, "giftBase", {0, -10}, {90, 70}, "GiftBase");
    // The lid rests at the gift's own height, where the opened lid is put back too.
    Engine::Image* top = LayoutKit::Picture(gift, "giftTop", {0, kGiftY}, {100, 36}, "GiftTop");
    AddShake(*gift->AddComponent<Engine::Animator>());
    auto* box = gift->AddComponent<GiftBox>();
    box->giftBase = base->Owner();
    box->giftTop = top->Owner();
    // Runs once both parts are placed and assigned, before anything has moved them.
    box->RecordOriginal();
    return box;
}
}  // namespace

void ScoreBarLayout::Build(SceneObject* bar) {
    // Measured from the bar's centre. The float width is multiplied first, so the division is
    // never an integer one; a threshold at a quarter of the maximum gives -450 + 225 = -225.
    const float firstX = -kBarWidth / 2 + kBarWidth * ScoreModeProgresssBar::AWART_SCORE /
                                              ScoreModeProgresssBar::MAX_SCORE;
    const float secondX = kBarWidth / 2;
    Engine::Animator* firstGlow = Glow("FirstGiftGlow", bar, firstX);
    Engine::Animator* secondGlow = Glow("SecondGiftGlow", bar, secondX);
    GiftBox* first = Gift("FirstGift", bar, firstX);
    GiftBox* second = Gift("SecondGift", bar, secondX);

    auto* component = bar->AddComponent<ScoreModeProgresssBar>();
    component->fisrtGiftBox = first;
    component->secondGiftBox = second;
    component->firstGiftRect = first->Owner()->Rect();
    component->secondGiftRect = second->Owner()->Rect();
    component->firstAnimatingAnim = firstGlow;
    component->secondAnimatingAnim = secondGlow;
    // Without a child of that name imgTimerBar keeps its initial value.
    if (SceneObject* fill = bar->FindChild("imgScoreBar"))
        component->imgTimerBar = fill->GetComponent<Engine::Image>();
}

}  // namespace Tessera
