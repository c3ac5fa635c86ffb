#include "tween/TSTweenManager.h"

#include "platform/SceneObject.h"
#include "tween/TweenAxes.h"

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

#define TS_FACTORY(Tween, Value, Name, Target)                                                    \
    Tween* TSTweenManager::Name(Target& target, Value fromValue, Value toValue, float duration) { \
        return Start<Tween>(target, AnimationType::Name, fromValue, toValue, duration);           \
    }
#define TS_FLOAT_FACTORY(Name, Target, Property, Axis) \
    TS_FACTORY(TSFloatTweener, float, Name, Target)
#define TS_VECTOR2_FACTORY(Name, Target, Property, Axis) \
    TS_FACTORY(TSVector2Tweener, Vector2, Name, Target)
#define TS_VECTOR3_FACTORY(Name, Target, Property, Axis) \
    TS_FACTORY(TSVector3Tweener, Vector3, Name, Target)
TS_FLOAT_TWEENS(TS_FLOAT_FACTORY)
TS_VECTOR2_TWEENS(TS_VECTOR2_FACTORY)
TS_VECTOR3_TWEENS(TS_VECTOR3_FACTORY)
#undef TS_FLOAT_FACTORY
#undef TS_VECTOR2_FACTORY
#undef TS_VECTOR3_FACTORY
#undef TS_FACTORY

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
