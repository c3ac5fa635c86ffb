/*
 * Turns a game-over reason into localized text and shows it in a banner driven by two chained
 * scale tweens. ReasonKey is also used by the rescue screen for its title.
 */
#include "session/InGameMessage.h"

#include "localization/LocalizationManager.h"
#include "platform/SceneObject.h"
#include "tween/TSTweenExtentions.h"

namespace Tessera {

std::string InGameMessage::ReasonKey(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::GRID_FILLED:
            return "txtGameOver_gridfull";
        case GameOverReason::TIME_OVER:
            return "txtGameOver_timeover";
        case GameOverReason::BOMB_BLAST:
            return "txtGameOver_bombexplode";
    }
    return "";
}

std::string InGameMessage::GetRescueReason(GameOverReason reason) const {
    const std::string key = ReasonKey(reason);
    return key.empty() ? std::string() : LocalizationManager::Instance()->GetTextWithTag(key);
}

void InGameMessage::ShowMessage(GameOverReason reason) {
    Engine::SceneObject* view = messageView.Get();
    if (view == nullptr)
        return;
    // Scaled to zero before activation, so the banner does not flash at its old size.
    view->GetTransform().SetLocalScale({0, 0, 0});
    if (Engine::Text* text = txtMessageText.Get())
        text->SetText(GetRescueReason(reason));
    view->SetActive(true);
    // The view may be destroyed before the first tween completes, so the callback checks it
    // through a reference.
    Engine::Ref<Engine::SceneObject> ref(view);
    const AnimationCurve curve = animationCurve;
    TSTweenExtentions::LocalScale(view->GetTransform(), Engine::Vector3::One(), kPopSeconds)
        ->SetAnimation(curve)
        ->OnComplete([ref, curve] {
            if (Engine::SceneObject* v = ref.Get())
                TSTweenExtentions::LocalScale(v->GetTransform(), {0, 0, 0}, kPopSeconds)
                    ->SetAnimation(curve)
                    ->SetDelay(kStaySeconds);
        });
}

}  // namespace Tessera
