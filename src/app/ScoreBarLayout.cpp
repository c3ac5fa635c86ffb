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
                          const float angle = 12.0f * std::sin(t * 6.0f * 3.14159265f) * (1 - t);
                          o.GetTransform().SetLocalEulerAngles({0, 0, angle});
                      }));
    animator.AddTransition("NoMatches", "NoMatches");
    animator.SetDefaultState("Idle");
}

// The glow behind a gift swells and fades when its gems are paid out.
Engine::Animator* Glow(Engine::Scene& scene, const std::string& name, SceneObject* bar, float x) {
    Engine::Image* glow = LayoutKit::Picture(scene, name, bar, {x, kGiftY}, {150, 150}, "Glow");
    auto* animator = glow->Owner()->AddComponent<Engine::Animator>();
    animator->AddState("Idle", Engine::AnimatorClip::Once(0.0f, [](SceneObject& o, float) {
                           o.GetTransform().SetLocalScale({0, 0, 0});
                       }));
    animator->AddState("Eliminate", Engine::AnimatorClip::Once(0.6f, [](SceneObject& o, float t) {
                           const float s = 1.6f * std::sin(t * 3.14159265f);
                           o.GetTransform().SetLocalScale({s, s, 1});
                       }));
    animator->AddTransition("Eliminate", "Eliminate");
    animator->SetDefaultState("Idle");
    return animator;
}

GiftBox* Gift(Engine::Scene& scene, const std::string& name, SceneObject* bar, float x) {
    SceneObject* gift = LayoutKit::Rect(scene, name, bar, {x, kGiftY}, {100, 100});
    Engine::Image* base =
        LayoutKit::Picture(scene, "giftBase", gift, {0, -10}, {90, 70}, "GiftBase");
    // The lid rests at the gift's own height, where the opened lid is put back too.
    Engine::Image* top =
        LayoutKit::Picture(scene, "giftTop", gift, {0, kGiftY}, {100, 36}, "GiftTop");
    AddShake(*gift->AddComponent<Engine::Animator>());
    auto* box = gift->AddComponent<GiftBox>();
    box->giftBase = base->Owner();
    box->giftTop = top->Owner();
    box->RecordOriginal();
    return box;
}
}  // namespace

void ScoreBarLayout::Build(Engine::Scene& scene, SceneObject* bar) {
    const float firstX = -kBarWidth / 2 + kBarWidth * ScoreModeProgresssBar::AWART_SCORE /
                                              ScoreModeProgresssBar::MAX_SCORE;
    const float secondX = kBarWidth / 2;
    Engine::Animator* firstGlow = Glow(scene, "FirstGiftGlow", bar, firstX);
    Engine::Animator* secondGlow = Glow(scene, "SecondGiftGlow", bar, secondX);
    GiftBox* first = Gift(scene, "FirstGift", bar, firstX);
    GiftBox* second = Gift(scene, "SecondGift", bar, secondX);

    auto* component = bar->AddComponent<ScoreModeProgresssBar>();
    component->fisrtGiftBox = first;
    component->secondGiftBox = second;
    component->firstGiftRect = first->Owner()->Rect();
    component->secondGiftRect = second->Owner()->Rect();
    component->firstAnimatingAnim = firstGlow;
    component->secondAnimatingAnim = secondGlow;
    if (SceneObject* fill = bar->FindChild("imgScoreBar"))
        component->imgTimerBar = fill->GetComponent<Engine::Image>();
}

}  // namespace Tessera
