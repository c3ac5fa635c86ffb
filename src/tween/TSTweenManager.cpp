/*
 * Builds tweens: each factory method adds a tween component to the target's object, gives it its
 * type, ends and duration, and schedules its start. All of them go through the Start templates,
 * which reduce a transform or component to its owning object. Transform and anchor factories take
 * the start value from the caller, while opacity, colour and fill factories read it from the
 * widget. The transform factories that differ only in name are generated by two macros.
 */
#include "tween/TSTweenManager.h"

#include "platform/SceneObject.h"

namespace Tessera {
namespace {

// Declared ahead of the two overloads below because they call it. Value is deduced from both ends,
// so from and to must have exactly the same type.
template <class Tween, class Value>
Tween* Start(Engine::SceneObject& object, AnimationType type, Value from, Value to,
             float duration) {
    // A new component is added on every call, even if the object already has a tween of this kind.
    Tween* tween = object.AddComponent<Tween>();
    // Must come before Play so that the ends are in place when playing begins. The colour and
    // opacity tweens also fetch their widget here, by type from their own object, which is why the
    // tween has to sit on the target's owner.
    tween->SetTweenParams(type, from, to, duration);
    // On a hidden object this does nothing: the tween stays attached but idle until Play is called
    // again while the object is active.
    tween->Play();
    return tween;
}

template <class Tween, class Value>
Tween* Start(Engine::Transform& target, AnimationType type, Value from, Value to, float duration) {
    return Start<Tween>(*target.Owner(), type, from, to, duration);
}

template <class Tween, class Value>
Tween* Start(Engine::Component& target, AnimationType type, Value from, Value to, float duration) {
    return Start<Tween>(*target.Owner(), type, from, to, duration);
}

// Gives only the start opacity; the opacity tween reads the remaining channels itself.
float AlphaOf(const auto& widget) {
    return widget.GetColor().a;
}

}  // namespace

// Name serves as both the method and the AnimationType member, so the two must be spelled alike:
// (AnchorX, Rect) defines TSTweenManager::AnchorX with AnimationType::AnchorX.
#define TS_FLOAT_FACTORY(Name, Target)                                                           \
    TSFloatTweener* TSTweenManager::Name(Target& target, float fromValue, float toValue,         \
                                         float duration) {                                       \
        return Start<TSFloatTweener>(target, AnimationType::Name, fromValue, toValue, duration); \
    }

// A new axis needs a line here and a case in TSTweenBehaviour::SetValue(float), whose default
// branch writes nothing.
TS_FLOAT_FACTORY(AnchorX, Rect)
TS_FLOAT_FACTORY(AnchorY, Rect)
TS_FLOAT_FACTORY(AnchorZ, Rect)
TS_FLOAT_FACTORY(PositionX, Transform)
TS_FLOAT_FACTORY(PositionY, Transform)
TS_FLOAT_FACTORY(PositionZ, Transform)
TS_FLOAT_FACTORY(LocalPositionX, Transform)
TS_FLOAT_FACTORY(LocalPositionY, Transform)
TS_FLOAT_FACTORY(LocalPositionZ, Transform)
TS_FLOAT_FACTORY(LocalRotationToX, Transform)
TS_FLOAT_FACTORY(LocalRotationToY, Transform)
TS_FLOAT_FACTORY(LocalRotationToZ, Transform)
TS_FLOAT_FACTORY(LocalScaleX, Transform)
TS_FLOAT_FACTORY(LocalScaleY, Transform)
TS_FLOAT_FACTORY(LocalScaleZ, Transform)
#undef TS_FLOAT_FACTORY

TSVector2Tweener* TSTweenManager::AnchoredPosition(Rect& target, Vector2 fromValue, Vector2 toValue,
                                                   float duration) {
    // Written out in full, being the only two-component property.
    return Start<TSVector2Tweener>(target, AnimationType::AnchoredPosition, fromValue, toValue,
                                   duration);
}

#define TS_VECTOR3_FACTORY(Name, Target)                                                           \
    TSVector3Tweener* TSTweenManager::Name(Target& target, Vector3 fromValue, Vector3 toValue,     \
                                           float duration) {                                       \
        return Start<TSVector3Tweener>(target, AnimationType::Name, fromValue, toValue, duration); \
    }

TS_VECTOR3_FACTORY(AnchoredPosition3D, Rect)
TS_VECTOR3_FACTORY(Position, Transform)
TS_VECTOR3_FACTORY(LocalPosition, Transform)
TS_VECTOR3_FACTORY(LocalRotationTo, Transform)
TS_VECTOR3_FACTORY(LocalScale, Transform)
#undef TS_VECTOR3_FACTORY

TSSpriteAlpha* TSTweenManager::SetAlpha(Engine::SpriteRenderer& target, float toValue, float time) {
    return Start<TSSpriteAlpha>(target, AnimationType::Alpha, AlphaOf(target), toValue, time);
}

// With the default ease-in, fading from 1 to 0 gives 1 - 0.5^3 = 0.875 halfway through the time.
TSImageAlpha* TSTweenManager::SetAlpha(Engine::Image& target, float toValue, float time) {
    return Start<TSImageAlpha>(target, AnimationType::Alpha, AlphaOf(target), toValue, time);
}

TSTextAlpha* TSTweenManager::SetAlpha(Engine::Text& target, float toValue, float time) {
    return Start<TSTextAlpha>(target, AnimationType::Alpha, AlphaOf(target), toValue, time);
}

TSCanvasGroupAlpha* TSTweenManager::SetAlpha(Engine::UIGroup& target, float toValue, float time) {
    return Start<TSCanvasGroupAlpha>(target, AnimationType::Alpha, target.Alpha(), toValue, time);
}

TSSpriteColor* TSTweenManager::SetColor(Engine::SpriteRenderer& target, Engine::Color toValue,
                                        float time) {
    return Start<TSSpriteColor>(target, AnimationType::Color, target.GetColor(), toValue, time);
}

TSImageColor* TSTweenManager::SetColor(Engine::Image& target, Engine::Color toValue, float time) {
    return Start<TSImageColor>(target, AnimationType::Color, target.GetColor(), toValue, time);
}

TSTextColor* TSTweenManager::SetColor(Engine::Text& target, Engine::Color toValue, float time) {
    return Start<TSTextColor>(target, AnimationType::Color, target.GetColor(), toValue, time);
}

// A time of 0 writes the end of the pass in the first playing frame, without dividing by the
// duration.
TSImageFillAmount* TSTweenManager::FillAmount(Engine::Image& target, float toValue, float time) {
    return Start<TSImageFillAmount>(target, AnimationType::FillAmount, target.FillAmount(), toValue,
                                    time);
}

}  // namespace Tessera
