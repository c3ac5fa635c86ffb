#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "types/GameMode.h"

namespace Tessera {

/// The statistics screen ("StatisticsScreen"): a tab per mode (the day's challenge last, while
/// it is offered) and the chosen mode's games, mean and best score, lines, best clear and
/// longest streak, with the number of challenges played below. Everything is read from the
/// profile each time it shows; a profile from before statistics reads as zeros.
class StatisticsScreen : public Engine::Component {
public:
    /// The tabs' modes, in tab order.
    static constexpr GameMode kModes[] = {GameMode::Classic, GameMode::Timed, GameMode::Blast,
                                          GameMode::Advance, GameMode::Daily};

    /// Each tab's marker shows while it is chosen; the tabs themselves, for the challenge's.
    std::vector<Engine::Ref<Engine::SceneObject>> modeTabMarkers;
    Engine::Ref<Engine::SceneObject> dailyTab;
    Engine::Ref<Engine::Text> txtGames;
    Engine::Ref<Engine::Text> txtMean;
    Engine::Ref<Engine::Text> txtBest;
    Engine::Ref<Engine::Text> txtLines;
    Engine::Ref<Engine::Text> txtBestClear;
    Engine::Ref<Engine::Text> txtLongestStreak;
    Engine::Ref<Engine::Text> txtDailyPlayed;

    int selectedMode = 0;

    void OnModeTabPressed(int mode);
    void OnCloseButtonPressed();
    void Refresh();
    /// The mean of the games counted, rounded down; 0 before the first.
    static int MeanScore(int scoreSum, int games);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
