#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

namespace Tessera {

/// The points just earned, floating as "+" and the number: a plain placement rises from the
/// finger ("Animate"), a single line pops at the line ("Eliminate"), several lines pop larger
/// in the middle of the board ("Combo").
class ScoreAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Text> txtAnimatingScore;
    Engine::Ref<Engine::Animator> scoereAnim;
    Engine::Ref<Engine::Text> txtComboAnimatingScore;
    Engine::Ref<Engine::Animator> comboAnim;

    /// Adds the three code clips to the two animators (the texts start hidden).
    static void AddClips(Engine::Animator& single, Engine::Animator& combo);

    void Animate(int score, int linesCleared, Engine::Vector3 scorePos);
    /// Where the pointer was at the drop, in screen pixels (for a placement without lines).
    void SetPointerScreen(Engine::Vector2 screen) { pointerScreen_ = screen; }

private:
    Engine::Vector2 pointerScreen_;
};

}  // namespace Tessera
