/*
 * Turns a "go to this value" request into a tween with explicit ends. For transform and anchor
 * properties the current value is read here and handed to the TSTweenManager method of the same
 * name; for opacity, colour and fill amount the manager reads it instead. The manager attaches the
 * tween to the target's object, and that is how pausing later finds it: Pause and Resume walk the
 * object's components and flip a flag on each tween among them. Nothing here looks for a tween
 * already running on the same property, so repeated calls add further tweens that write side by
 * side.
 */
#include "tween/TSTweenExtentions.h"

#include "platform/SceneObject.h"

namespace Tessera {

using M = TSTweenManager;

// The start value is fixed at the time of the call, but the first write comes after the end of the
// frame plus any delay. If x is 10 now and other code moves it to 50 during the delay, the tween
// still sets out from 10.
TSFloatTweener* TSTweenExtentions::AnchorX(Rect& target, float toValue, float time) {
    return M::AnchorX(target, target.AnchoredPosition().x, toValue, time);
}
TSFloatTweener* TSTweenExtentions::AnchorY(Rect& target, float toValue, float time) {
    return M::AnchorY(target, target.AnchoredPosition().y, toValue, time);
}
// The 2D anchored position has no z, so the start comes from the 3D form.
TSFloatTweener* TSTweenExtentions::AnchorZ(Rect& target, float toValue, float time) {
    return M::AnchorZ(target, target.AnchoredPosition3D().z, toValue, time);
}
// Drives x and y together, so an AnchorX or AnchorY tween running on the same object competes with
// it for that axis.
TSVector2Tweener* TSTweenExtentions::AnchoredPosition(Rect& target, Vector2 toValue, float time) {
    return M::AnchoredPosition(target, target.AnchoredPosition(), toValue, time);
}
TSVector3Tweener* TSTweenExtentions::AnchoredPosition3D(Rect& target, Vector3 toValue, float time) {
    return M::AnchoredPosition3D(target, target.AnchoredPosition3D(), toValue, time);
}
// World and local variants must read their start in the same space as the one they write. Under a
// moved parent, a local start given to a world tween would make the object jump on the first
// write.
TSFloatTweener* TSTweenExtentions::PositionX(Transform& target, float toValue, float time) {
    return M::PositionX(target, target.Position().x, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalPositionX(Transform& target, float toValue, float time) {
    return M::LocalPositionX(target, target.LocalPosition().x, toValue, time);
}
TSFloatTweener* TSTweenExtentions::PositionY(Transform& target, float toValue, float time) {
    return M::PositionY(target, target.Position().y, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalPositionY(Transform& target, float toValue, float time) {
    return M::LocalPositionY(target, target.LocalPosition().y, toValue, time);
}
TSFloatTweener* TSTweenExtentions::PositionZ(Transform& target, float toValue, float time) {
    return M::PositionZ(target, target.Position().z, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalPositionZ(Transform& target, float toValue, float time) {
    return M::LocalPositionZ(target, target.LocalPosition().z, toValue, time);
}
TSVector3Tweener* TSTweenExtentions::Position(Transform& target, Vector3 toValue, float time) {
    return M::Position(target, target.Position(), toValue, time);
}
TSVector3Tweener* TSTweenExtentions::LocalPosition(Transform& target, Vector3 toValue, float time) {
    return M::LocalPosition(target, target.LocalPosition(), toValue, time);
}
// The end angle is passed on without wrapping, so it also selects the direction. From 350 degrees,
// an end of 370 turns 20 degrees forward, while an end of 10 turns 340 degrees back.
TSFloatTweener* TSTweenExtentions::LocalRotationToX(Transform& target, float toValue, float time) {
    return M::LocalRotationToX(target, target.LocalEulerAngles().x, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalRotationToY(Transform& target, float toValue, float time) {
    return M::LocalRotationToY(target, target.LocalEulerAngles().y, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalRotationToZ(Transform& target, float toValue, float time) {
    return M::LocalRotationToZ(target, target.LocalEulerAngles().z, toValue, time);
}
TSVector3Tweener* TSTweenExtentions::LocalRotationTo(Transform& target, Vector3 toValue,
                                                     float time) {
    return M::LocalRotationTo(target, target.LocalEulerAngles(), toValue, time);
}
// Convenience for UI code that holds a rect: scale belongs to the transform, so the Transform
// overload does the work.
TSFloatTweener* TSTweenExtentions::LocalScaleX(Rect& target, float toValue, float time) {
    return LocalScaleX(target.GetTransform(), toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalScaleX(Transform& target, float toValue, float time) {
    return M::LocalScaleX(target, target.LocalScale().x, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalScaleY(Transform& target, float toValue, float time) {
    return M::LocalScaleY(target, target.LocalScale().y, toValue, time);
}
TSFloatTweener* TSTweenExtentions::LocalScaleZ(Transform& target, float toValue, float time) {
    return M::LocalScaleZ(target, target.LocalScale().z, toValue, time);
}
TSVector3Tweener* TSTweenExtentions::LocalScale(Transform& target, Vector3 toValue, float time) {
    return M::LocalScale(target, target.LocalScale(), toValue, time);
}

// No start is read here, because the manager takes the opacity out of the widget's colour.
TSSpriteAlpha* TSTweenExtentions::SetAlpha(Engine::SpriteRenderer& target, float toValue,
                                           float time) {
    return M::SetAlpha(target, toValue, time);
}
TSImageAlpha* TSTweenExtentions::SetAlpha(Engine::Image& target, float toValue, float time) {
    return M::SetAlpha(target, toValue, time);
}
TSTextAlpha* TSTweenExtentions::SetAlpha(Engine::Text& target, float toValue, float time) {
    return M::SetAlpha(target, toValue, time);
}
TSCanvasGroupAlpha* TSTweenExtentions::SetAlpha(Engine::UIGroup& target, float toValue,
                                                float time) {
    return M::SetAlpha(target, toValue, time);
}
// The end colour includes its own opacity, so a caller who wants only the hue to change must pass
// the widget's current alpha in toValue.
TSSpriteColor* TSTweenExtentions::SetColor(Engine::SpriteRenderer& target, Engine::Color toValue,
                                           float time) {
    return M::SetColor(target, toValue, time);
}
TSImageColor* TSTweenExtentions::SetColor(Engine::Image& target, Engine::Color toValue,
                                          float time) {
    return M::SetColor(target, toValue, time);
}
TSImageFillAmount* TSTweenExtentions::FillAmount(Engine::Image& target, float toValue, float time) {
    return M::FillAmount(target, toValue, time);
}
TSTextColor* TSTweenExtentions::SetColor(Engine::Text& target, Engine::Color toValue, float time) {
    return M::SetColor(target, toValue, time);
}

// Sets a flag and keeps no count, so one Resume undoes any number of Pause calls. Tweens added
// after a Pause start unpaused.
void TSTweenExtentions::SetPaused(Engine::SceneObject& object, bool paused) {
    for (const auto& c : object.Components()) {
        // The cast picks out tweens of every kind and skips the object's other components.
        if (auto* tween = dynamic_cast<TSTween*>(c.get())) {
            if (paused) {
                // A pause does not stop a running start delay. With a delay of 1 s and a pause at
                // 0.5 s, the tween is marked as playing at 1 s but writes nothing until it is
                // resumed.
                tween->Pause();
            } else {
                tween->Resume();
            }
        }
    }
}

// The target only serves to find its object, so pausing through a transform also pauses colour and
// opacity tweens there.
void TSTweenExtentions::Pause(Transform& target) {
    SetPaused(*target.Owner(), true);
}
void TSTweenExtentions::Pause(Engine::Image& target) {
    SetPaused(*target.Owner(), true);
}
void TSTweenExtentions::Pause(Engine::SpriteRenderer& target) {
    SetPaused(*target.Owner(), true);
}
void TSTweenExtentions::Pause(Engine::UIGroup& target) {
    SetPaused(*target.Owner(), true);
}
// Tweens continue from the elapsed time they had, since paused frames add nothing to it.
void TSTweenExtentions::Resume(Transform& target) {
    SetPaused(*target.Owner(), false);
}
void TSTweenExtentions::Resume(Engine::Image& target) {
    SetPaused(*target.Owner(), false);
}
void TSTweenExtentions::Resume(Engine::SpriteRenderer& target) {
    SetPaused(*target.Owner(), false);
}
void TSTweenExtentions::Resume(Engine::UIGroup& target) {
    SetPaused(*target.Owner(), false);
}

}  // namespace Tessera
