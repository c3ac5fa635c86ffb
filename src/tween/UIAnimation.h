#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "platform/UIGroup.h"
#include "platform/UIRect.h"
#include "tween/AnimationCurve.h"

namespace Plumcot {

/// Animates one property of a UI element. Unlike the one-shot tweens this component is reused:
/// an element keeps at most one live animation per property type, found again by type, so a
/// second call for a property restarts the running animation instead of adding another.
///
/// A pass (Play): resolve the target, read the start from the property when `useCurrentFrom`,
/// write the start at once when `startOnFirstFrame`, then play at once or after `startDelay`
/// seconds. Each frame adds the delta and writes from + (to - from) * e (colours clamped to
/// the end colour). At the end: None finishes (removed when `destroyOnFinish`, then
/// OnAnimationFinished), Repeat plays again, Reverse swaps the ends and plays again; looping
/// animations never finish by themselves.
class UIAnimation : public Engine::Component {
public:
    enum class Type {
        PositionX = 0,  // anchored x
        PositionY = 1,  // anchored y
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,  // local Euler z, degrees
        Width = 5,      // size delta x
        Height = 6,     // size delta y
        Color = 7,      // colour of the element's image or text
        Alpha = 8,      // opacity of the element's UI group
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishedHandler = std::function<void(Engine::SceneObject& element)>;

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0.0f;
    float startDelay = 0.0f;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    std::optional<Tessera::AnimationCurve> animationCurve;
    float elapsedTime = 0.0f;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    Engine::Color fromColor = Engine::Color::White();
    Engine::Color toColor = Engine::Color::White();
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    Engine::Ref<Engine::UIRect> rectT;
    /// The graphic: an image, or else a text, on the element.
    Engine::Ref<Engine::Image> graphic;
    Engine::Ref<Engine::Text> graphicText;
    Engine::Ref<Engine::UIGroup> canvasGroup;
    /// Called, in the order added, when a non-looping pass ends.
    std::vector<FinishedHandler> OnAnimationFinished;

    bool IsPlaying() const { return isPlaying; }

    void Play();
    /// Stops without callback; the property keeps its value. A pending delayed start still
    /// starts the pass when its wait ends.
    void Stop() { isPlaying = false; }
    void Init();
    /// False (with a logged error) when the element lacks what the type needs.
    bool Check() const;
    void SetFromValue();
    void PlayAnimation();
    /// Marks the animation destroyed (never reused again) and removes it at the end of the
    /// frame, without callbacks.
    void DestroyAnimation();
    /// The eased fraction for `time` seconds into the pass.
    float GetLerpT(float time) const;
    float GetValue(float t) const { return fromValue + (toValue - fromValue) * t; }
    Engine::Color GetColorValue(float t) const;
    void SetValue(float value);
    void SetColorValue(Engine::Color value);
    void UpdateAnimation(float time);

    // Element-level operations.
    static void PlayAllById(Engine::SceneObject& element, std::string_view animationId);
    static void StopAllById(Engine::SceneObject& element, std::string_view animationId);
    static UIAnimation* GetAnimation(Engine::SceneObject& element, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(Engine::SceneObject& element,
                                                       std::string_view animationId);
    static void DestroyAllAnimations(Engine::SceneObject& element);
    /// The live animation of that type, or a new one.
    static UIAnimation* GetUIAnimation(Engine::SceneObject& element, Type type);
    static UIAnimation* CreateUIAnimation(Engine::SceneObject& element, Type type, float duration,
                                          bool useCurrentFrom);
    static UIAnimation* CreateAnimation(Type type, Engine::SceneObject& element,
                                        bool useCurrentFrom, float from, float to, float duration);
    static UIAnimation* CreateColorAnimation(Engine::SceneObject& element, bool useCurrentFrom,
                                             Engine::Color from, Engine::Color to, float duration);

    // Factories: they return the animation without starting it (set style etc., then Play).
    // The (target, to, duration) forms start from the property's value when played.
    static UIAnimation* PositionX(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* PositionX(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* PositionY(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* PositionY(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* ScaleX(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* ScaleX(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* ScaleY(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* ScaleY(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* RotationZ(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* RotationZ(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* Width(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* Width(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* Height(Engine::UIRect& rect, float to, float duration);
    static UIAnimation* Height(Engine::UIRect& rect, float from, float to, float duration);
    static UIAnimation* Alpha(Engine::UIGroup& group, float to, float duration);
    static UIAnimation* Alpha(Engine::UIGroup& group, float from, float to, float duration);
    static UIAnimation* Color(Engine::Image& image, Engine::Color from, Engine::Color to,
                              float duration);
    static UIAnimation* Color(Engine::Image& image, Engine::Color to, float duration);
    static UIAnimation* Color(Engine::Text& text, Engine::Color from, Engine::Color to,
                              float duration);
    static UIAnimation* Color(Engine::Text& text, Engine::Color to, float duration);

    /// Fades the text out, swaps in `text` at the moment it is fully transparent, fades it in.
    static void SwapText(Engine::Text& widget, std::string text, float duration);

    static const char* TypeName(Type type);

protected:
    void OnFirstUpdate() override;
    double UpdateDue() const override { return isPlaying ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;

private:
    Engine::Routine DelayedStart(float seconds);
    void EndPass();
    Engine::Color ReadColor() const;

    bool isPlaying = false;
};

}  // namespace Plumcot
