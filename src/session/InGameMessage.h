#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "tween/AnimationCurve.h"
#include "types/GameOverReason.h"

namespace Tessera {

/// The short banner that names why the game ended: it pops up in 0.2 s, stays 1.0 s and
/// shrinks in 0.2 s, within the wait of the end routine.
class InGameMessage : public Engine::Component {
public:
    AnimationCurve animationCurve;
    Engine::Ref<Engine::SceneObject> messageView;
    Engine::Ref<Engine::Text> txtMessageText;

    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kStaySeconds = 1.0f;

    /// The text key of a reason, or empty for a value that names none.
    static std::string ReasonKey(GameOverReason reason);
    void ShowMessage(GameOverReason reason);
    /// The reason's text in the current language.
    std::string GetRescueReason(GameOverReason reason) const;
};

}  // namespace Tessera
