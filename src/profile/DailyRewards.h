#pragma once

#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "profile/DailyRewardPanel.h"

namespace Tessera {

/// The daily-reward screen ("DailyRewardScreen"): a row of day panels with the current streak
/// day in the third one (or in its own place for days 1 and 2). The reward is collected by
/// the screen being open, not by a button; continue can be pressed only after 3.0 s.
class DailyRewards : public Engine::Component {
public:
    static constexpr const char* kEnableContinue = "EnableContinueButton";
    static constexpr double kContinueDelaySeconds = 3.0;

    /// The day panels in order; their count is the number of days shown.
    std::vector<Engine::Ref<DailyRewardPanel>> allDayRewards;
    Engine::Ref<Engine::Button> btnContinue;

    void PrepareDailyRewardScreen(int currentRewardDay);
    /// The gem reward of a streak day; days past the table's end pay its last entry.
    int GetRewardForDay(int day) const;
    void EnableContinueButton();
    void OnCloseButtonPressed();
    void OnContinueButtonPressed();
    /// Whether the continue button takes a press yet (3 s after opening).
    bool CanContinue() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
