#include "session/TimeModeProgresssBar.h"

#include <string>

#include "platform/Text.h"
#include "theme/ThemeManager.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "session/GamePlayUI.h"
#include "shell/AudioController.h"
#include "shell/Screens.h"
#include "tween/Ease.h"
#include "tween/TSImageFillAmount.h"
#include "tween/TSTweenExtentions.h"
#include "types/GameMode.h"

namespace Tessera {

namespace {
// The screens' object names, which are also their names on the screen stack.
constexpr const char* kRescueScreenName = "RescueGame";
constexpr const char* kGameOverScreenName = "GameOver";
}  // namespace

void TimeModeProgresssBar::SetTimer(float seconds) {
    // Read first, because both the clamp and the fill amount depend on it.
    maxTimer = GamePlayUI::Instance()->timeModeInitialTimer();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a length of 90, a request for 120 becomes 90.
    remainingTime = std::clamp(seconds, 0.0f, std::max(0.0f, maxTimer));
    if (Engine::Image* bar = imgTimerBar.Get())
        bar->SetFillAmount(GetFillAmount());
    ShowRemainingSeconds(false);
}

void TimeModeProgresssBar::ShowRemainingSeconds(bool pulse) {
    const bool low = remainingTime <= kLowTimeSeconds;
    const ThemeManager* theme = ThemeManager::InstanceIfExists();
    if (Engine::Text* label = txtRemainingSeconds.Get()) {
        label->SetText(std::to_string(static_cast<int>(remainingTime)));
        if (theme != nullptr)
            label->SetColor(theme->GetThemeColorWithTag(low ? "TimerWarning" : "TitleText"));
        if (low && pulse && remainingTime > 0.0f) {
            AudioController* audio = AudioController::Instance();
            audio->PlayMomentClip(audio->clockTickSound);
            Engine::Transform& t = label->Owner()->GetTransform();
            t.SetLocalScale({1.3f, 1.3f, 1.0f});
            TSTweenExtentions::LocalScale(t, {1.0f, 1.0f, 1.0f}, 0.5f);
        }
    }
    if (Engine::Image* bar = imgTimerBar.Get(); bar != nullptr && theme != nullptr)
        bar->SetColor(theme->GetThemeColorWithTag(low ? "TimerWarning" : "TimerBarFill"));
}

// A second schedule would count two seconds at a time, hence the check. The first tick comes a
// full second after the start, so a second interrupted by a pause begins anew on resuming.
void TimeModeProgresssBar::StartTimer() {
    if (IsRunning())
        return;
    InvokeRepeating(kTickName, kTickSeconds, kTickSeconds, [this] { StartContinuousTimer(); });
}

void TimeModeProgresssBar::StopTimer() {
    if (IsRunning())
        CancelInvoke(kTickName);
}

// At 85 of 90 seconds, adding 10 gives 90. The number and colours change now, while the bar's
// length follows at the next tick.
void TimeModeProgresssBar::AddTime(float seconds) {
    remainingTime = std::clamp(remainingTime + seconds, 0.0f, std::max(0.0f, maxTimer));
    ShowRemainingSeconds(false);
}

bool TimeModeProgresssBar::WaitsForTip() const {
    GamePlayUI* ui = GamePlayUI::InstanceIfExists();
    const Screens* screens = Screens::InstanceIfExists();
    if (ui == nullptr || screens == nullptr || !ui->GetGamePlaySettings().moments.clockWaitsForTips)
        return false;
    const Engine::SceneObject* tip = screens->tipView.Get();
    return tip != nullptr && tip->ActiveInHierarchy();
}

void TimeModeProgresssBar::StartContinuousTimer() {
    // A tip over the board costs no seconds: the clock starts once it has gone.
    if (WaitsForTip())
        return;
    if (remainingTime > 0.0f)
        remainingTime = std::max(0.0f, remainingTime - 1.0f);
    if (Engine::Image* bar = imgTimerBar.Get())
        TSTweenExtentions::FillAmount(*bar, GetFillAmount(), static_cast<float>(kTickSeconds))
            ->SetEase(Ease::Linear);
    ShowRemainingSeconds(true);
    if (remainingTime > 0.0f)
        return;
    StopTimer();
    if (IsEndScreenShowing())
        return;
    GamePlayUI* ui = GamePlayUI::Instance();
    // An end already under way (a full tray on the last move) is not started a second time.
    if (ui->IsEnding())
        return;
    ui->TryRescueGame(GameOverReason::TIME_OVER);
}

bool TimeModeProgresssBar::IsEndScreenShowing() const {
    const Engine::Scene& scene = GetScene();
    for (const char* name : {kRescueScreenName, kGameOverScreenName}) {
        // Finding the object is not enough: a screen that exists but is hidden does not count as
        // showing.
        if (const Engine::SceneObject* screen = scene.Find(name);
            screen != nullptr && screen->ActiveInHierarchy())
            return true;
    }
    return false;
}

void TimeModeProgresssBar::GamePlayUI_OnGameOverEvent(GameMode /*mode*/) {
    StopTimer();
}

void TimeModeProgresssBar::GamePlayUI_OnGamePausedEvent(GameMode /*mode*/, bool paused) {
    if (paused) {
        PauseTimer();
    } else {
        // An unpause while the countdown already runs changes nothing, thanks to the check in
        // StartTimer.
        StartTimer();
    }
}

void TimeModeProgresssBar::OnEnabled() {
    GamePlayUI::OnGameOverEvent.Attach([this](GameMode m) { GamePlayUI_OnGameOverEvent(m); }, this);
    GamePlayUI::OnGamePausedEvent.Attach(
        [this](GameMode m, bool paused) { GamePlayUI_OnGamePausedEvent(m, paused); }, this);
}

void TimeModeProgresssBar::OnDisabled() {
    GamePlayUI::OnGameOverEvent.DetachOwner(this);
    GamePlayUI::OnGamePausedEvent.DetachOwner(this);
    // A hidden bar belongs to no running Timed game; its tick would end a game left behind.
    StopTimer();
}

}  // namespace Tessera
