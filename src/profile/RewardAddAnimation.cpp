/*
 * Builds the gem flight effect from its layout asset, flies the gems to a target and then destroys
 * itself. SpawnEffect creates it through the template system, whose builder makes the root and
 * fills allElements in layout order. PlayGemsBalanceUpdateAnimation then stores the target and
 * starts the Flight routine. Callers either use Launch, which also places the effect, or spawn it,
 * place it and play it themselves.
 */
#include "profile/RewardAddAnimation.h"

#include <algorithm>
#include <string>

#include "platform/Assets.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Record.h"
#include "platform/SceneObject.h"
#include "platform/Templates.h"
#include "platform/UIRect.h"
#include "profile/ProfileManager.h"
#include "profile/RewardAnimationLayout.h"
#include "shell/HapticFeedbackGenerator.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

namespace {

// Used for departures as well as landings; the vibration switch is asked on each impulse, so a
// change during the flight takes effect at once.
void LightImpulse() {
    ProfileManager* profile = ProfileManager::Instance();
    if (profile != nullptr && profile->IsVibrationEnabled())
        HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact, false);
}

Engine::SceneObject* BuildEffect(Engine::SceneObject* parent) {
    const auto layout =
        Engine::Assets::LoadRecord<RewardAnimationLayout>(RewardAddAnimation::kTemplateName);
    Engine::Scene& scene = *Engine::Scene::Current();
    Engine::SceneObject* root = scene.CreateObject(RewardAddAnimation::kTemplateName, parent);
    root->AddComponent<Engine::UIRect>()->SetSize({0.0f, 0.0f});
    auto* effect = root->AddComponent<RewardAddAnimation>();
    for (std::size_t i = 0; i < layout.offsets.size(); ++i) {
        Engine::SceneObject* gem = scene.CreateObject("Gem" + std::to_string(i + 1), root);
        auto* rect = gem->AddComponent<Engine::UIRect>();
        rect->SetSize(layout.elementSize);
        rect->SetAnchoredPosition(layout.offsets[i]);
        auto* image = gem->AddComponent<Engine::Image>();
        image->SetSprite(layout.sprite);
        image->SetPointerTarget(false);  // the effect never takes a touch
        // Flight takes the gems in this order, so the order of the offsets in the asset decides
        // which gem leaves first.
        effect->allElements.emplace_back(gem);
    }
    if (layout.offsets.size() < RewardAddAnimation::kFlyingElements)
        Engine::Log::Warning("RewardAnimation has fewer than ten gems; only those fly");
    return root;
}

}  // namespace

void RewardAddAnimation::RegisterTemplate() {
    Engine::Templates::Register(kTemplateName, BuildEffect);
}

RewardAddAnimation* RewardAddAnimation::SpawnEffect(Engine::SceneObject* parent) {
    if (!Engine::Templates::Has(kTemplateName))
        RegisterTemplate();
    Engine::SceneObject* object = Engine::Templates::Spawn(kTemplateName, parent);
    auto* effect = object != nullptr ? object->GetComponent<RewardAddAnimation>() : nullptr;
    // An object without the component has nothing that would ever remove it, so it is destroyed
    // here instead of staying under the parent.
    if (effect == nullptr && object != nullptr) {
        Engine::Log::Error("The RewardAnimation template made no gem flight");
        object->Destroy();
    }
    return effect;
}

RewardAddAnimation* RewardAddAnimation::Launch(Engine::SceneObject* parent, Engine::Vector3 from,
                                               Engine::Vector3 to, float delay) {
    RewardAddAnimation* effect = SpawnEffect(parent);
    if (effect == nullptr)
        return nullptr;
    Engine::SceneObject* object = effect->Owner();
    // The gems are children of this root and start from wherever it stands, so it has to be placed
    // before the flight begins.
    object->GetTransform().SetPosition(from);
    object->GetTransform().SetLocalScale(Engine::Vector3::One());
    effect->PlayGemsBalanceUpdateAnimation(to, delay);
    return effect;
}

void RewardAddAnimation::PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay) {
    // Flight reads the target from this field for each gem after the delay, so a later call also
    // redirects gems that have not left yet.
    elementMovePosition = toPosition;
    StartRoutine(Flight(delay));
}

Engine::Routine RewardAddAnimation::Flight(float delay) {
    co_await Engine::WaitSeconds(delay);
    // A layout with fewer gems flies what it has rather than reading past its end.
    const std::size_t count = std::min<std::size_t>(kFlyingElements, allElements.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A gem that is gone is skipped, but its gap and departure impulse remain, so the timing
        // of the others does not shift.
        if (Engine::SceneObject* gem = allElements[i].Get()) {
            auto* tween = TSTweenExtentions::Position(gem->GetTransform(), elementMovePosition,
                                                      kFlightSeconds);
            tween->OnCompleteDeletegate = LightImpulse;
        }
        co_await Engine::WaitSeconds(kElementGap);
        LightImpulse();
    }
    // The gap also follows the last gem, so with ten gems the loop ends at 0.5 s and the effect
    // goes at 1.0 s. The last gem leaves at 0.45 s and lands at 0.95 s, which leaves 0.05 s for
    // its landing impulse before the gems are destroyed with their root.
    Invoke("DestroyAnim", kFlightSeconds, [this] { DestroyAnim(); });
}

void RewardAddAnimation::DestroyAnim() {
    Owner()->Destroy();
}

}  // namespace Tessera
