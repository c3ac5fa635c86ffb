#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Tessera {

/// The root of the gem flight effect: ten gems fly one after another to a world position, each
/// landing with a light haptic impulse, and the effect removes itself afterwards.
///
/// Timeline from the end of the start delay: gem i leaves at i * 0.05 s and lands 0.5 s later
/// (the last at 0.95 s); the effect is destroyed at 1.0 s.
class RewardAddAnimation : public Engine::Component {
public:
    /// The template name of the effect; its look comes from the asset of the same name.
    static constexpr const char* kTemplateName = "RewardAnimation";
    static constexpr int kFlyingElements = 10;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kElementGap = 0.05f;

    /// Registers the "RewardAnimation" template (a root with this component and its gems).
    static void RegisterTemplate();
    /// A new effect under `parent` from the template (registered first if nobody has); nullptr
    /// when the template makes no effect.
    static RewardAddAnimation* SpawnEffect(Engine::SceneObject* parent);

    /// The reusable launch behind both gem flights of the screen controller: spawns the effect
    /// under `parent`, places it at world position `from` with unit scale and starts its flight
    /// to world position `to` after `delay`. Adding gems flies from a reward to the gem counter,
    /// deducting flies from the counter to the place that was paid.
    static RewardAddAnimation* Launch(Engine::SceneObject* parent, Engine::Vector3 from,
                                      Engine::Vector3 to, float delay);

    void PlayGemsBalanceUpdateAnimation(Engine::Vector3 toPosition, float delay);
    void DestroyAnim();

    /// The gems in flight order (at least ten; only the first ten fly).
    std::vector<Engine::Ref<Engine::SceneObject>> allElements;
    Engine::Vector3 elementMovePosition;

private:
    Engine::Routine Flight(float delay);
};

}  // namespace Tessera
