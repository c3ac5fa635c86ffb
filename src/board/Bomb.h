#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}

namespace Tessera {

/// A bomb on a cell of the board: it shows the moves left and counts every placed piece while
/// it is shown; at zero it ends the game, unless its cell is being cleared by then.
class Bomb : public Engine::Component {
public:
    /// The name under which the bomb's builder is registered with Engine::Templates.
    static constexpr const char* kTemplateName = "Bomb";
    /// Seconds of each half of the counter's pulse (shrink, then grow with the new number).
    static constexpr float kPulseSeconds = 0.15f;

    Engine::Ref<Engine::Text> txtCounter;
    Engine::Ref<Engine::SceneObject> ringParticle;
    /// A glow behind the counter that pulses while the bomb is close to going off.
    Engine::Ref<Engine::SceneObject> warningGlow;
    int remainingCounter = 9;

    /// Builds a bomb object (sprite, counter label, ring effect) under the parent, hidden.
    static Engine::SceneObject* Build(Engine::SceneObject* parent);

    void SetCounter(int remainCounter);
    void GamePlayUI_OnShapePlacedEvent();

    /// The bomb is on its way off the board: it stops counting and can no longer end the game.
    void Defuse();
    bool IsDefused() const { return defused_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowCounter();
    void ShowWarning();
    void Explode();
    void PlayExplosion();

    bool defused_ = false;
};

}  // namespace Tessera
