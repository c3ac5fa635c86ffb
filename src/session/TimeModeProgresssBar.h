#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessera {

enum class GameMode;

/// The countdown of the Timed mode and its bar. It ticks once a second while running, cleared
/// lines add seconds (never beyond the initial length), pausing keeps the remaining time, and
/// at zero it ends the game unless the rescue or game-over screen is already showing.
class TimeModeProgresssBar : public Engine::Component {
public:
    /// The name of the repeating tick; the countdown runs while it is scheduled.
    static constexpr const char* kTickName = "StartContinuousTimer";
    static constexpr double kTickSeconds = 1.0;

    float maxTimer = 0.0f;
    float remainingTime = 0.0f;
    Engine::Ref<Engine::Image> imgTimerBar;
    /// The whole seconds left, beside the bar; in the last seconds it and the bar take the
    /// theme's warning colour and the number pulses at each tick.
    Engine::Ref<Engine::Text> txtRemainingSeconds;
    static constexpr float kLowTimeSeconds = 10.0f;

    void SetTimer(float seconds);
    void StartTimer();
    void StopTimer();
    void PauseTimer() { StopTimer(); }
    void ResumeTimer() { StartTimer(); }
    void AddTime(float seconds);
    /// Shows the remaining whole seconds, warning when they are few.
    void ShowRemainingSeconds(bool pulse);
    int GetRemainingTimer() const { return static_cast<int>(remainingTime); }
    float GetFillAmount() const { return maxTimer > 0.0f ? remainingTime / maxTimer : 0.0f; }
    bool IsRunning() const { return IsInvoking(kTickName); }

    void GamePlayUI_OnGameOverEvent(GameMode mode);
    void GamePlayUI_OnGamePausedEvent(GameMode mode, bool paused);

    /// Whether the rescue or the game-over screen is showing (found by name in the scene).
    bool IsEndScreenShowing() const;
    /// Whether the clock holds its seconds while a tip shows (a moment switched on).
    bool WaitsForTip() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StartContinuousTimer();
};

}  // namespace Tessera
