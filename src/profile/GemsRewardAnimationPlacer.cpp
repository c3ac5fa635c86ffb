/*
 * Puts a gem flight effect on its owner when enabled and sends it off after a delay. OnEnabled
 * keeps the effect in a ref and schedules ShowAddRewardAnimation, which finds the target and
 * passes its position on. OnDisabled cancels the pending call and destroys an effect that is left.
 */
#include "profile/GemsRewardAnimationPlacer.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/UIRect.h"
#include "shell/InputManager.h"

namespace Tessera {

namespace {
constexpr const char* kShow = "ShowAddRewardAnimation";
}

void GemsRewardAnimationPlacer::OnEnabled() {
    InputManager::Instance()->DisableTouchForDelay(kTouchBlockSeconds);
    RewardAddAnimation* effect = RewardAddAnimation::SpawnEffect(Owner());
    rewardAddAnimation = effect;
    if (effect == nullptr)
        return;
    Engine::SceneObject* object = effect->Owner();
    if (Engine::UIRect* rect = object->Rect())
        rect->SetAnchoredPosition({0.0f, 0.0f});
    object->GetTransform().SetLocalScale(Engine::Vector3::One());
    // With animationDelay 0.5 the flight starts 0.7 s after enabling.
    Invoke(kShow, animationDelay + kExtraDelay, [this] { ShowAddRewardAnimation(); });
}

void GemsRewardAnimationPlacer::OnDisabled() {
    // Delayed calls outlive hiding; the flight of a hidden panel must not start later.
    CancelInvoke(kShow);
    if (RewardAddAnimation* effect = rewardAddAnimation.Get())
        effect->Owner()->Destroy();
    rewardAddAnimation.Reset();
}

void GemsRewardAnimationPlacer::ShowAddRewardAnimation() {
    RewardAddAnimation* effect = rewardAddAnimation.Get();
    if (effect == nullptr)
        return;
    // The target is looked up at take-off, so the gems head for its position at that moment.
    Engine::SceneObject* target = GetScene().Find(kTargetName, true);
    if (target == nullptr) {
        Engine::Log::Warning("No ShopButtonGemsIcon for the gems to fly to");
        // The effect removes itself only at the end of a flight; with no flight it must be
        // destroyed here.
        effect->DestroyAnim();
        return;
    }
    effect->PlayGemsBalanceUpdateAnimation(target->GetTransform().Position(), 0.0f);
}

}  // namespace Tessera
