#include "tween/TSTweenExtentions.h"

#include "platform/SceneObject.h"
#include "tween/TweenAxes.h"

namespace Tessera {

using M = TSTweenManager;

namespace {

// Every transform tween starts from the property's value now.
template <class Value>
Value Current(const Engine::Transform& t, AnimationType type);

template <>
float Current(const Engine::Transform& t, AnimationType type) {
    return AxisOf(type)->ReadAxis(t).value_or(0.0f);
}

template <>
Engine::Vector2 Current(const Engine::Transform& t, AnimationType type) {
    const Engine::Vector3 v = AxisOf(type)->Read(t).value_or(Engine::Vector3{});
    return {v.x, v.y};
}

template <>
Engine::Vector3 Current(const Engine::Transform& t, AnimationType type) {
    return AxisOf(type)->Read(t).value_or(Engine::Vector3{});
}

Engine::Transform& TransformOf(Engine::Transform& t) {
    return t;
}

Engine::Transform& TransformOf(Engine::UIRect& rect) {
    return rect.GetTransform();
}

}  // namespace

#define TS_EXTENSION(Tween, Value, Name, Target)                                                  \
    Tween* TSTweenExtentions::Name(Target& target, Value toValue, float time) {                   \
        return M::Name(target, Current<Value>(TransformOf(target), AnimationType::Name), toValue, \
                       time);                                                                     \
    }
#define TS_FLOAT_EXTENSION(Name, Target, Property, Axis) \
    TS_EXTENSION(TSFloatTweener, float, Name, Target)
#define TS_VECTOR2_EXTENSION(Name, Target, Property, Axis) \
    TS_EXTENSION(TSVector2Tweener, Vector2, Name, Target)
#define TS_VECTOR3_EXTENSION(Name, Target, Property, Axis) \
    TS_EXTENSION(TSVector3Tweener, Vector3, Name, Target)
TS_FLOAT_TWEENS(TS_FLOAT_EXTENSION)
TS_VECTOR2_TWEENS(TS_VECTOR2_EXTENSION)
TS_VECTOR3_TWEENS(TS_VECTOR3_EXTENSION)
#undef TS_FLOAT_EXTENSION
#undef TS_VECTOR2_EXTENSION
#undef TS_VECTOR3_EXTENSION
#undef TS_EXTENSION

TSFloatTweener* TSTweenExtentions::LocalScaleX(Rect& target, float toValue, float time) {
    return LocalScaleX(target.GetTransform(), toValue, time);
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
