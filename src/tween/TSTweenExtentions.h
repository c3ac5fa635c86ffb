/*
 * Declares the one-call interface for animating a property from where it is now to a given end
 * value. The factory methods are static and return the new tween, already scheduled, so a caller
 * can still adjust it before the frame ends. Control then passes to the tween itself, which
 * updates each frame and removes itself on completion. Pause and Resume need no tween pointer,
 * only something attached to the animated object.
 */
#pragma once

#include "tween/TSTweenManager.h"

namespace Engine {
// A forward declaration is enough here, as SceneObject appears only as a reference parameter of
// SetPaused.
class SceneObject;
}

namespace Tessera {

/// The calls the rest of the game makes: each tween starts from the property's current value
/// (read now) and runs to the end value over `time` seconds. Pause and Resume act on every
/// tween attached to the target's object.
class TSTweenExtentions {
public:
    using Rect = Engine::UIRect;
    using Transform = Engine::Transform;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // The returned tween belongs to the target's object and is destroyed after its last pass, so
    // don't keep the pointer beyond that. Delay is read only at the end of the current frame, so
    // setting it right after the call still takes effect.
    static TSFloatTweener* AnchorX(Rect& target, float toValue, float time);
    static TSFloatTweener* AnchorY(Rect& target, float toValue, float time);
    static TSFloatTweener* AnchorZ(Rect& target, float toValue, float time);
    static TSVector2Tweener* AnchoredPosition(Rect& target, Vector2 toValue, float time);
    static TSVector3Tweener* AnchoredPosition3D(Rect& target, Vector3 toValue, float time);
    static TSFloatTweener* PositionX(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalPositionX(Transform& target, float toValue, float time);
    static TSFloatTweener* PositionY(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalPositionY(Transform& target, float toValue, float time);
    static TSFloatTweener* PositionZ(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalPositionZ(Transform& target, float toValue, float time);
    static TSVector3Tweener* Position(Transform& target, Vector3 toValue, float time);
    static TSVector3Tweener* LocalPosition(Transform& target, Vector3 toValue, float time);
    /// Angles in degrees, from the current angle in [0, 360); the numbers are interpolated, so
    /// 350 -> 0 turns back through 350 degrees.
    static TSFloatTweener* LocalRotationToX(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalRotationToY(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalRotationToZ(Transform& target, float toValue, float time);
    static TSVector3Tweener* LocalRotationTo(Transform& target, Vector3 toValue, float time);
    // Same effect as passing the rect's transform to the overload below.
    static TSFloatTweener* LocalScaleX(Rect& target, float toValue, float time);
    static TSFloatTweener* LocalScaleX(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalScaleY(Transform& target, float toValue, float time);
    static TSFloatTweener* LocalScaleZ(Transform& target, float toValue, float time);
    static TSVector3Tweener* LocalScale(Transform& target, Vector3 toValue, float time);

    // On sprites, images and texts the tween also writes back the red, green and blue found at the
    // call, so it conflicts with a colour tween on the same widget.
    static TSSpriteAlpha* SetAlpha(Engine::SpriteRenderer& target, float toValue, float time);
    static TSImageAlpha* SetAlpha(Engine::Image& target, float toValue, float time);
    static TSTextAlpha* SetAlpha(Engine::Text& target, float toValue, float time);
    // A group has an opacity of its own, so no colour is involved.
    static TSCanvasGroupAlpha* SetAlpha(Engine::UIGroup& target, float toValue, float time);
    static TSSpriteColor* SetColor(Engine::SpriteRenderer& target, Engine::Color toValue,
                                   float time);
    static TSImageColor* SetColor(Engine::Image& target, Engine::Color toValue, float time);
    static TSImageFillAmount* FillAmount(Engine::Image& target, float toValue, float time);
    static TSTextColor* SetColor(Engine::Text& target, Engine::Color toValue, float time);

    // The overloads differ only in how the object is reached; each pauses the same set of tweens
    // for a given object.
    static void Pause(Transform& target);
    static void Pause(Engine::Image& target);
    static void Pause(Engine::SpriteRenderer& target);
    static void Pause(Engine::UIGroup& target);
    static void Resume(Transform& target);
    static void Resume(Engine::Image& target);
    static void Resume(Engine::SpriteRenderer& target);
    static void Resume(Engine::UIGroup& target);

private:
    // Shared by the Pause and Resume overloads; true pauses, false resumes.
    static void SetPaused(Engine::SceneObject& object, bool paused);
};

}  // namespace Tessera
