/*
 * Gives callers one call per animated property that starts a tween and hands back its concrete
 * class. The transform and rectangle factories take both ends and return the float, 2-vector or
 * 3-vector tweener, while the component factories take only the end value. The concrete return
 * type matters: the setters in TSTweenSetters return that same type, so a chain keeps using the
 * class's own setters to its last call. The tween has already been started when it comes back, so
 * the setters change a live tween.
 */
#pragma once

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "tween/TSCanvasGroupAlpha.h"
#include "tween/TSFloatTweener.h"
#include "tween/TSImageAlpha.h"
#include "tween/TSImageColor.h"
#include "tween/TSImageFillAmount.h"
#include "tween/TSSpriteAlpha.h"
#include "tween/TSSpriteColor.h"
#include "tween/TSTextAlpha.h"
#include "tween/TSTextColor.h"
#include "tween/TSVector2Tweener.h"
#include "tween/TSVector3Tweener.h"

namespace Tessera {

/// Factories with an explicit start value: each attaches a new tween to the target's object,
/// binds it, runs its start sequence and returns it for chaining setters. The component
/// factories (SetAlpha, SetColor, FillAmount) start from the target's current value.
class TSTweenManager {
public:
    using Rect = Engine::UIRect;
    using Transform = Engine::Transform;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // Each call attaches its own tween, so two axes of one rectangle can run with different
    // durations and eases, which a single vector tween cannot do.
    static TSFloatTweener* AnchorX(Rect& target, float fromValue, float toValue, float duration);
    static TSFloatTweener* AnchorY(Rect& target, float fromValue, float toValue, float duration);
    static TSFloatTweener* AnchorZ(Rect& target, float fromValue, float toValue, float duration);
    static TSFloatTweener* PositionX(Transform& target, float fromValue, float toValue,
                                     float duration);
    static TSFloatTweener* PositionY(Transform& target, float fromValue, float toValue,
                                     float duration);
    static TSFloatTweener* PositionZ(Transform& target, float fromValue, float toValue,
                                     float duration);
    static TSFloatTweener* LocalPositionX(Transform& target, float fromValue, float toValue,
                                          float duration);
    static TSFloatTweener* LocalPositionY(Transform& target, float fromValue, float toValue,
                                          float duration);
    static TSFloatTweener* LocalPositionZ(Transform& target, float fromValue, float toValue,
                                          float duration);
    // The angles are absolute ends, not amounts to add: 30 to 90 turns by 60 degrees.
    static TSFloatTweener* LocalRotationToX(Transform& target, float fromValue, float toValue,
                                            float duration);
    static TSFloatTweener* LocalRotationToY(Transform& target, float fromValue, float toValue,
                                            float duration);
    static TSFloatTweener* LocalRotationToZ(Transform& target, float fromValue, float toValue,
                                            float duration);
    static TSFloatTweener* LocalScaleX(Transform& target, float fromValue, float toValue,
                                       float duration);
    static TSFloatTweener* LocalScaleY(Transform& target, float fromValue, float toValue,
                                       float duration);
    static TSFloatTweener* LocalScaleZ(Transform& target, float fromValue, float toValue,
                                       float duration);

    // This tween takes SetLoop from TSTweenSetters, which stores the count unchanged: SetLoop(2,
    // LoopType::PingPong) stores 2.
    static TSVector2Tweener* AnchoredPosition(Rect& target, Vector2 fromValue, Vector2 toValue,
                                              float duration);

    // TSVector3Tweener has its own SetLoop that hides the shared one: SetLoop(2,
    // LoopType::PingPong) stores 4, there and back twice. Replacing AnchoredPosition with this
    // factory therefore changes how many passes a ping-pong chain asks for.
    static TSVector3Tweener* AnchoredPosition3D(Rect& target, Vector3 fromValue, Vector3 toValue,
                                                float duration);
    static TSVector3Tweener* Position(Transform& target, Vector3 fromValue, Vector3 toValue,
                                      float duration);
    static TSVector3Tweener* LocalPosition(Transform& target, Vector3 fromValue, Vector3 toValue,
                                           float duration);
    // Each Euler component is interpolated as a plain number, with no search for the shorter turn:
    // halfway from (0, 350, 0) to (0, 10, 0) is (0, 180, 0). Pass 370 as the end to turn by only
    // 20 degrees.
    static TSVector3Tweener* LocalRotationTo(Transform& target, Vector3 fromValue, Vector3 toValue,
                                             float duration);
    // The interpolation is not clamped, so a curve that overshoots on the way to zero gives a
    // negative scale: from 1 to 0 at an eased 1.1 is -0.1.
    static TSVector3Tweener* LocalScale(Transform& target, Vector3 fromValue, Vector3 toValue,
                                        float duration);

    // The overload follows the declared type of the component passed, and each one returns a
    // different tween class.
    static TSSpriteAlpha* SetAlpha(Engine::SpriteRenderer& target, float toValue, float time);
    static TSImageAlpha* SetAlpha(Engine::Image& target, float toValue, float time);
    static TSTextAlpha* SetAlpha(Engine::Text& target, float toValue, float time);
    /// Does not start on a hidden object.
    static TSCanvasGroupAlpha* SetAlpha(Engine::UIGroup& target, float toValue, float time);
    static TSSpriteColor* SetColor(Engine::SpriteRenderer& target, Engine::Color toValue,
                                   float time);
    static TSImageColor* SetColor(Engine::Image& target, Engine::Color toValue, float time);
    static TSTextColor* SetColor(Engine::Text& target, Engine::Color toValue, float time);
    /// Does not start on a hidden object.
    static TSImageFillAmount* FillAmount(Engine::Image& target, float toValue, float time);
};

}  // namespace Tessera
