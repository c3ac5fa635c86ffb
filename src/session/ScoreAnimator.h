#pragma once

#include <string>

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
    /// The streak's callout over the board, with its animator ("Callout").
    Engine::Ref<Engine::Text> txtCallout;
    Engine::Ref<Engine::Animator> calloutAnim;
    /// How far from the board's middle the callout's holder (the text's parent) sits: above
    /// it, or below when the last pop was in the upper half.
    float calloutDistance = 0.0f;
    /// A new pop hides the one still rising, so their numbers never overlap.
    bool onePopAtATime = false;

    /// Adds the three code clips to the two animators (the texts start hidden).
    static void AddClips(Engine::Animator& single, Engine::Animator& combo);
    /// Adds the callout's clip to its animator.
    static void AddCalloutClips(Engine::Animator& callout);
    /// Adds the "new best" moment's clip ("NewBest") to its animator.
    static void AddNewBestClips(Engine::Animator& newBest);

    void Animate(int score, int linesCleared, Engine::Vector3 scorePos);
    /// Raises the callout with the text over the board.
    void ShowCallout(const std::string& text);
    /// Where the pointer was at the drop, in screen pixels (for a placement without lines).
    void SetPointerScreen(Engine::Vector2 screen) { pointerScreen_ = screen; }

private:
    Engine::Vector2 pointerScreen_;
    float lastPopY_ = 0.0f;
};

}  // namespace Tessera
