#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

namespace Tessera {

/// The day's challenge screen ("DailyChallengeScreen"): a month's calendar with the score of
/// each day played, the days in a row, and what today offers: play, continue the stored
/// challenge, or nothing (played already, or the clock set before the last challenge). The
/// month can be turned back to the first challenge's and forward to today's.
class DailyChallengeScreen : public Engine::Component {
public:
    /// Six weeks of seven days, Monday first.
    static constexpr int kCells = 42;

    struct DayCell {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Text> day;
        Engine::Ref<Engine::Text> score;
        /// Shown on a day played, and on today.
        Engine::Ref<Engine::SceneObject> played;
        Engine::Ref<Engine::SceneObject> today;
    };

    Engine::Ref<Engine::Text> txtMonth;
    Engine::Ref<Engine::Text> txtStreak;
    /// Why there is nothing to play today.
    Engine::Ref<Engine::Text> txtStatus;
    Engine::Ref<Engine::SceneObject> playButton;
    Engine::Ref<Engine::Text> playLabel;
    Engine::Ref<Engine::SceneObject> previousMonthButton;
    Engine::Ref<Engine::SceneObject> nextMonthButton;
    /// Shown where the platform has a game centre.
    Engine::Ref<Engine::SceneObject> leaderboardButton;
    std::vector<DayCell> cells;

    /// The first day (yyyymm01) of the month shown.
    int shownMonth = 0;

    void OnPlayButtonPressed();
    void OnPreviousMonthPressed();
    void OnNextMonthPressed();
    void OnLeaderboardButtonPressed();
    void OnCloseButtonPressed();
    void Refresh();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
