#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"
#include "platform/Text.h"
#include "platform/UIRect.h"

namespace Tessera {

/// The toast: one line of text that drifts upwards from its resting place and fades out, on a
/// critically damped spring, then hides itself. There is one in the interface; a new toast
/// while one is drifting restarts it from the bottom at full opacity.
///
/// Its object is shown only while a toast runs. `plate` (optional) is the backing behind the
/// text; it fades with the text, keeping its own authored opacity as the ceiling.
class FlowingTipsScript : public Engine::Singleton<FlowingTipsScript> {
public:
    static constexpr float targetAlpha = 0.0f;
    static constexpr float startAlpha = 1.0f;
    static constexpr float mTargetValue = 380.0f;
    static constexpr float SMOOTH_TIME = 2.0f;

    Engine::Ref<Engine::Text> flowingTips;
    Engine::Ref<Engine::UIRect> flowingTipRectTransform;
    Engine::Ref<Engine::Image> plate;
    bool mNeedMove = false;
    float mOnAlphSpeed = 0.0f;
    float mMoveSpeed = 0.0f;
    Engine::Vector2 originalPos{0.0f, 0.0f};
    /// The toast's text colour (its alpha is replaced by the fade) and the plate's colour.
    Engine::Color textColor = Engine::Color::Black();
    Engine::Color plateColor{1.0f, 1.0f, 1.0f, 0.9f};

    void showTips(const std::string& flowingText);
    /// Sets the alpha of the text's colour, keeping red, green and blue.
    static void changeImageAlpha(Engine::Text* text, float targetAlpha);

    /// The text on screen, or empty when no toast runs.
    std::string ShownText() const;

    /// One step of the spring from `current` towards `target` with smoothing time `smoothTime`
    /// over `dt` seconds; `velocity` carries over between steps. Never passes the target.
    static float Smooth(float current, float target, float& velocity, float smoothTime, float dt);

protected:
    double UpdateDue() const override { return mNeedMove ? kDueNow : kNeverDue; }
    void OnUpdate(float dt) override;

private:
    void SetAlpha(float alpha);
};

}  // namespace Tessera
