#include "tween/UIAnimation.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "tween/TSTweenUtility.h"
#include "tween/TweenAxes.h"

namespace Plumcot {
namespace {

using Tessera::TweenAxis;
using Tessera::TweenProperty;

// As for the tweens: 60 frames of 1/60 s end a one-second pass.
constexpr float kEndTolerance = 1e-5f;

// The property and axis each type animates; colour and opacity are no transform axes.
std::optional<TweenAxis> AxisOf(UIAnimation::Type t) {
    using T = UIAnimation::Type;
    switch (t) {
        case T::PositionX:
            return TweenAxis{TweenProperty::AnchoredPosition, 0};
        case T::PositionY:
            return TweenAxis{TweenProperty::AnchoredPosition, 1};
        case T::ScaleX:
            return TweenAxis{TweenProperty::LocalScale, 0};
        case T::ScaleY:
            return TweenAxis{TweenProperty::LocalScale, 1};
        case T::RotationZ:
            return TweenAxis{TweenProperty::LocalEulerAngles, 2};
        case T::Width:
            return TweenAxis{TweenProperty::SizeDelta, 0};
        case T::Height:
            return TweenAxis{TweenProperty::SizeDelta, 1};
        case T::Color:
        case T::Alpha:
            break;
    }
    return std::nullopt;
}

// Init and Check both rely on this list. A new type that works through rectT must be added here,
// or rectT is never bound for it and the guarded writes in SetValue do nothing.
bool NeedsRect(UIAnimation::Type t) {
    using T = UIAnimation::Type;
    return t == T::PositionX || t == T::PositionY || t == T::Width || t == T::Height;
}

}  // namespace

const char* UIAnimation::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    // Reached only by a value outside the enum, for example one cast from an integer.
    return "?";
}

void UIAnimation::OnFirstUpdate() {
    if (playOnStart)
        Play();
}

void UIAnimation::OnUpdate(float dt) {
    // A dying owner gets no more writes, and since EndPass is not reached either, no finish
    // handlers run for it.
    if (!isPlaying || Owner()->IsDestroyPending())
        return;
    elapsedTime += dt;
    // The value is written before the end test, so the property is at its end when handlers run or
    // the ends are swapped. A late frame does no harm: 1.02 s into a 1 s pass is cut to 1 in
    // GetLerpT.
    UpdateAnimation(elapsedTime);
    if (elapsedTime >= duration - kEndTolerance)
        EndPass();
}

void UIAnimation::Play() {
    Init();
    if (!Check())
        return;
    // The start is read before any delay, so a change made to the property during the wait is
    // overwritten by the first update of the pass.
    if (useCurrentFrom)
        SetFromValue();
    // Without this the property keeps its old value until the first update after the delay. With a
    // duration of 0 it writes the end value, because GetLerpT then returns the fraction for t = 1.
    if (startOnFirstFrame)
        UpdateAnimation(0.0f);
    if (startDelay > 0.0f) {
        StartRoutine(DelayedStart(startDelay));
    } else {
        PlayAnimation();
    }
}

// The seconds are copied into the coroutine, so changing startDelay during the wait does not move
// this start.
Engine::Routine UIAnimation::DelayedStart(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    PlayAnimation();
}

// Scale and rotation need no binding because they go through GetTransform.
void UIAnimation::Init() {
    Engine::SceneObject& element = *Owner();
    if (NeedsRect(type)) {
        rectT = element.Rect();
    } else if (type == Type::Color) {
        // A graphic bound by a factory stays; otherwise the element's image, else its text.
        if (!graphic && !graphicText) {
            graphic = element.GetComponent<Engine::Image>();
            if (!graphic)
                graphicText = element.GetComponent<Engine::Text>();
        }
    } else if (type == Type::Alpha) {
        canvasGroup = element.GetComponent<Engine::UIGroup>();
    }
}

// Keeps the name of the missing part both as the result and for the log text. Play calls this
// after Init, since before it the references may still be empty.
bool UIAnimation::Check() const {
    const char* missing = nullptr;
    if (NeedsRect(type) && !rectT) {
        missing = "UI rectangle";
    } else if (type == Type::Color && !graphic && !graphicText) {
        missing = "graphic (image or text)";
    } else if (type == Type::Alpha && !canvasGroup) {
        missing = "UI group";
    }
    if (missing == nullptr)
        return true;
    // The first piece is made a std::string so that + joins text; two plain literals cannot be
    // added.
    Engine::Log::Error(std::string("UIAnimation ") + TypeName(type) + " on '" + Owner()->Path() +
                       "' cannot start: the element has no " + missing);
    return false;
}

void UIAnimation::SetFromValue() {
    if (const auto axis = AxisOf(type)) {
        if (const auto value = axis->ReadAxis(GetTransform()))
            fromValue = *value;
    } else if (type == Type::Color) {
        fromColor = ReadColor();
    } else if (type == Type::Alpha && canvasGroup) {
        fromValue = canvasGroup->Alpha();
    }
}

// Does no binding or checking, so a direct call relies on what an earlier Init bound. The next
// update adds its delta before writing, so the first value written belongs to dt, not to 0.
void UIAnimation::PlayAnimation() {
    isPlaying = true;
    elapsedTime = 0.0f;
}

// The component stays on the element until the end of the frame. The flag makes GetUIAnimation
// pass over it in the meantime, and clearing isPlaying stops its updates.
void UIAnimation::DestroyAnimation() {
    isDestroyed = true;
    isPlaying = false;
    Destroy();
}

float UIAnimation::GetLerpT(float time) const {
    // A duration of zero or less counts as complete instead of dividing by it. At 0.5 s of a 2 s
    // pass t is 0.25, which gives 0.25 for Linear, about 0.016 for EaseIn and about 0.578 for
    // EaseOut.
    const float t = duration > 0.0f ? std::min(time, duration) / duration : 1.0f;
    switch (style) {
        case Style::Linear:
            return t;
        case Style::EaseIn:
            return Tessera::TSTweenUtility::EaseIn(t);
        case Style::EaseOut:
            return Tessera::TSTweenUtility::EaseOut(t);
        case Style::Custom:
            // Without a curve Custom behaves as Linear. A curve may return values outside 0 to 1,
            // and GetValue passes them on.
            return animationCurve ? animationCurve->Evaluate(t) : t;
    }
    return t;
}

// At an eased fraction of 1.2 a colour stays at toColor, while GetValue from 0 to 100 gives 120.
Engine::Color UIAnimation::GetColorValue(float t) const {
    return Engine::Lerp(fromColor, toColor, std::clamp(t, 0.0f, 1.0f));
}

// Asks the image before the text, in the same order as SetColorValue, so the colour read comes
// from the graphic that will be written.
Engine::Color UIAnimation::ReadColor() const {
    if (graphic)
        return graphic->GetColor();
    if (graphicText)
        return graphicText->GetColor();
    return fromColor;
}

void UIAnimation::SetValue(float value) {
    // Colours go through SetColorValue.
    if (const auto axis = AxisOf(type)) {
        axis->WriteAxis(GetTransform(), value);
    } else if (type == Type::Alpha && canvasGroup) {
        canvasGroup->SetAlpha(value);
    }
}

void UIAnimation::SetColorValue(Engine::Color value) {
    if (graphic) {
        graphic->SetColor(value);
    } else if (graphicText) {
        graphicText->SetColor(value);
    }
}

// Writes the value for a given time without moving the clock, which lets Play show the start at
// time 0.
void UIAnimation::UpdateAnimation(float time) {
    const float e = GetLerpT(time);
    if (type == Type::Color) {
        SetColorValue(GetColorValue(e));
    } else {
        SetValue(GetValue(e));
    }
}

void UIAnimation::EndPass() {
    // Cleared before the handlers run, so a handler that calls Play on this animation is not
    // undone afterwards.
    isPlaying = false;
    switch (loopType) {
        case LoopType::None: {
            // Marked destroyed before the handlers run, so a handler that asks for the same type
            // gets a new component. SwapText depends on this order.
            if (destroyOnFinish)
                DestroyAnimation();
            // Handlers may add handlers to this very animation; those join after the run.
            std::vector<FinishedHandler> handlers = std::move(OnAnimationFinished);
            OnAnimationFinished.clear();
            for (const FinishedHandler& handler : handlers)
                handler(*Owner());
            for (FinishedHandler& added : OnAnimationFinished)
                handlers.push_back(std::move(added));
            // The handlers stay registered for the next finish of an animation that is kept. If
            // the list is A, B and A adds C, only A and B run now and the list becomes A, B, C.
            OnAnimationFinished = std::move(handlers);
            break;
        }
        case LoopType::Reverse:
            // Otherwise Play would replace the swapped start with whatever the property holds,
            // which differs from the old end when a custom curve does not finish at 1.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
        case LoopType::Repeat:
            // Goes through the whole of Play, so startDelay applies again before each repeat, and
            // time beyond the end of the last pass is dropped.
            Play();
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Element-level operations

void UIAnimation::PlayAllById(Engine::SceneObject& element, std::string_view animationId) {
    for (UIAnimation* a : GetAnimationsById(element, animationId))
        a->Play();
}

void UIAnimation::StopAllById(Engine::SceneObject& element, std::string_view animationId) {
    for (UIAnimation* a : GetAnimationsById(element, animationId))
        a->isPlaying = false;
}

// Only looks and returns null when the type is absent; GetUIAnimation is the one that creates.
UIAnimation* UIAnimation::GetAnimation(Engine::SceneObject& element, Type type) {
    for (UIAnimation* a : element.GetComponents<UIAnimation>()) {
        if (a->type == type)
            return a;
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Engine::SceneObject& element,
                                                         std::string_view animationId) {
    std::vector<UIAnimation*> out = element.GetComponents<UIAnimation>();
    std::erase_if(out, [&](const UIAnimation* a) { return a->id != animationId; });
    return out;
}

void UIAnimation::DestroyAllAnimations(Engine::SceneObject& element) {
    for (UIAnimation* a : element.GetComponents<UIAnimation>())
        a->DestroyAnimation();
}

UIAnimation* UIAnimation::GetUIAnimation(Engine::SceneObject& element, Type type) {
    for (UIAnimation* a : element.GetComponents<UIAnimation>()) {
        if (a->type == type && !a->isDestroyed)
            return a;
    }
    auto* created = element.AddComponent<UIAnimation>();
    // Set at once because a new component starts as PositionX and would be found under that type.
    created->type = type;
    return created;
}

// Sets only these three fields. A reused animation keeps its style, loopType, startDelay and
// handlers, so callers must set the ones they rely on. If it is running, the new values count from
// its next update, even before Play.
UIAnimation* UIAnimation::CreateUIAnimation(Engine::SceneObject& element, Type type, float duration,
                                            bool useCurrentFrom) {
    UIAnimation* a = GetUIAnimation(element, type);
    a->duration = duration;
    a->useCurrentFrom = useCurrentFrom;
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::CreateAnimation(Type type, Engine::SceneObject& element,
                                          bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation* a = CreateUIAnimation(element, type, duration, useCurrentFrom);
    // With useCurrentFrom the passed start is ignored, since Play reads the real one from the
    // property.
    if (!useCurrentFrom)
        a->fromValue = from;
    a->toValue = to;
    return a;
}

UIAnimation* UIAnimation::CreateColorAnimation(Engine::SceneObject& element, bool useCurrentFrom,
                                               Engine::Color from, Engine::Color to,
                                               float duration) {
    UIAnimation* a = CreateUIAnimation(element, Type::Color, duration, useCurrentFrom);
    if (!useCurrentFrom)
        a->fromColor = from;
    a->toColor = to;
    return a;
}

// Name serves as both the method and the Type enumerator, so the two must be spelled alike. The
// rectangle only supplies the element, and the 0.0f in the shorter form is never used as a start.
#define PLUMCOT_FACTORY(Name)                                                                    \
    UIAnimation* UIAnimation::Name(Engine::UIRect& rect, float to, float duration) {             \
        return CreateAnimation(Type::Name, *rect.Owner(), true, 0.0f, to, duration);             \
    }                                                                                            \
    UIAnimation* UIAnimation::Name(Engine::UIRect& rect, float from, float to, float duration) { \
        return CreateAnimation(Type::Name, *rect.Owner(), false, from, to, duration);            \
    }

PLUMCOT_FACTORY(PositionX)
PLUMCOT_FACTORY(PositionY)
PLUMCOT_FACTORY(ScaleX)
PLUMCOT_FACTORY(ScaleY)
PLUMCOT_FACTORY(RotationZ)
PLUMCOT_FACTORY(Width)
PLUMCOT_FACTORY(Height)
#undef PLUMCOT_FACTORY

UIAnimation* UIAnimation::Alpha(Engine::UIGroup& group, float to, float duration) {
    return CreateAnimation(Type::Alpha, *group.Owner(), true, 0.0f, to, duration);
}

UIAnimation* UIAnimation::Alpha(Engine::UIGroup& group, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, *group.Owner(), false, from, to, duration);
}

UIAnimation* UIAnimation::Color(Engine::Image& image, Engine::Color from, Engine::Color to,
                                float duration) {
    UIAnimation* a = CreateColorAnimation(*image.Owner(), false, from, to, duration);
    a->graphic = &image;
    // A reused animation may still be bound to a text, so the other reference is dropped to leave
    // one target.
    a->graphicText.Reset();
    return a;
}

UIAnimation* UIAnimation::Color(Engine::Image& image, Engine::Color to, float duration) {
    // White only fills the parameter; Play reads the image's colour before the pass.
    UIAnimation* a =
        CreateColorAnimation(*image.Owner(), true, Engine::Color::White(), to, duration);
    a->graphic = &image;
    a->graphicText.Reset();
    return a;
}

UIAnimation* UIAnimation::Color(Engine::Text& text, Engine::Color from, Engine::Color to,
                                float duration) {
    UIAnimation* a = CreateColorAnimation(*text.Owner(), false, from, to, duration);
    // Needed because SetColorValue tries the image first: one left from earlier use would take the
    // colour instead of this text.
    a->graphic.Reset();
    a->graphicText = &text;
    return a;
}

UIAnimation* UIAnimation::Color(Engine::Text& text, Engine::Color to, float duration) {
    UIAnimation* a =
        CreateColorAnimation(*text.Owner(), true, Engine::Color::White(), to, duration);
    a->graphic.Reset();
    a->graphicText = &text;
    return a;
}

// Each fade lasts the full duration, so 0.2 takes about 0.4 s in total. Only the text's red, green
// and blue are kept; the fades run between alpha 1 and 0, so the text ends opaque whatever its
// alpha was.
void UIAnimation::SwapText(Engine::Text& widget, std::string text, float duration) {
    const Engine::Color c = widget.GetColor();
    const Engine::Color opaque{c.r, c.g, c.b, 1.0f};
    const Engine::Color clear{c.r, c.g, c.b, 0.0f};
    UIAnimation* fadeOut = Color(widget, opaque, clear, duration);
    fadeOut->style = Style::EaseOut;
    // The handler runs after the fade, when the widget may be gone, so it holds a reference it can
    // test instead of a bare pointer.
    Engine::Ref<Engine::Text> target = &widget;
    fadeOut->OnAnimationFinished.push_back(
        [target, text = std::move(text), opaque, clear, duration](Engine::SceneObject&) {
            Engine::Text* w = target.Get();
            if (w == nullptr)
                return;
            w->SetText(text);
            // The fade-out is already marked destroyed here, so this gets another component and
            // does not touch the one whose handlers are running.
            UIAnimation* fadeIn = Color(*w, clear, opaque, duration);
            fadeIn->style = Style::EaseOut;
            fadeIn->Play();
        });
    fadeOut->Play();
}

}  // namespace Plumcot
