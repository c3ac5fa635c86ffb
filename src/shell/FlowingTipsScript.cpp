/*
 * Runs a toast by moving and fading one text widget a little each frame. showTips resets position,
 * opacity and both spring speeds, then raises mNeedMove; OnUpdate steps the two values through
 * Smooth until the height reaches its target, then hides the object.
 */
#include "shell/FlowingTipsScript.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Tessera {

// The factor k approximates exp(-x), which keeps the step stable for long frames. From 1 towards 0
// at rest, with smoothTime 2 and dt 1, omega is 1 and k about 0.368, giving a result of about
// 0.737 and a velocity of about -0.368. smoothTime must not be zero, as it is a divisor.
float FlowingTipsScript::Smooth(float current, float target, float& velocity, float smoothTime,
                                float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float tmp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * tmp) * k;
    float result = target + (change + tmp) * k;
    // A long frame must not carry the toast past its end.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

void FlowingTipsScript::changeImageAlpha(Engine::Text* text, float targetAlpha) {
    if (text == nullptr)
        return;
    Engine::Color c = text->GetColor();
    c.a = targetAlpha;
    text->SetColor(c);
}

void FlowingTipsScript::SetAlpha(float alpha) {
    changeImageAlpha(flowingTips.Get(), alpha);
    if (Engine::Image* backing = plate.Get()) {
        Engine::Color c = plateColor;
        // Scales the authored opacity: 0.9 at half fade gives 0.45.
        c.a *= alpha;
        backing->SetColor(c);
    }
}

void FlowingTipsScript::showTips(const std::string& flowingText) {
    if (!flowingTips || !flowingTipRectTransform) {
        Engine::Log::Warning("Toast without its text widget: " + flowingText);
        return;
    }
    Owner()->SetActive(true);
    mNeedMove = true;
    // Clears speeds left by an interrupted toast, which would otherwise carry into the new one.
    mOnAlphSpeed = 0.0f;
    mMoveSpeed = 0.0f;
    Engine::Color c = textColor;
    c.a = 1.0f;
    flowingTips->SetColor(c);
    flowingTips->SetText(flowingText);
    SetAlpha(startAlpha);
    flowingTipRectTransform->SetAnchoredPosition(originalPos);
}

std::string FlowingTipsScript::ShownText() const {
    if (!Owner()->ActiveInHierarchy() || !flowingTips)
        return {};
    return flowingTips->GetText();
}

void FlowingTipsScript::OnUpdate(float dt) {
    if (!mNeedMove || !flowingTips || !flowingTipRectTransform)
        return;
    const float y = flowingTipRectTransform->AnchoredPosition().y;
    // The spring only creeps towards its target, so a small tolerance decides the end. Height
    // alone is tested; alpha is then set to its final value.
    if (std::fabs(y - mTargetValue) < 0.01f) {
        flowingTipRectTransform->SetAnchoredPosition({0.0f, mTargetValue});
        SetAlpha(targetAlpha);
        mNeedMove = false;
        Owner()->SetActive(false);
        return;
    }
    // The text's own colour stores the fade between frames, so this step continues from the alpha
    // set last time.
    const float alpha =
        Smooth(flowingTips->GetColor().a, targetAlpha, mOnAlphSpeed, SMOOTH_TIME, dt);
    SetAlpha(alpha);
    const float next = Smooth(y, mTargetValue, mMoveSpeed, SMOOTH_TIME, dt);
    flowingTipRectTransform->SetAnchoredPosition({0.0f, next});
}

}  // namespace Tessera
