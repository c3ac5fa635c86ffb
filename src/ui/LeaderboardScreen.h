#pragma once

#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Text.h"
#include "types/GameMode.h"

namespace Tessera {

/// The desktop's own leaderboard screen ("LeaderboardScreen"), opened by the local game
/// centre: tabs for the modes (the day's challenge last) and for best or total, and the chosen
/// board's ten best entries with their dates. It reads the boards afresh each time it is shown or a
/// tab changes.
class LeaderboardScreen : public Engine::Component {
public:
    struct Row {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Text> rank;
        Engine::Ref<Engine::Text> score;
        Engine::Ref<Engine::Text> date;
    };

    /// One tab per mode, in board order, and the best / total pair; each tab's marker shows
    /// while it is chosen.
    std::vector<Engine::Ref<Engine::SceneObject>> modeTabMarkers;
    std::vector<Engine::Ref<Engine::SceneObject>> kindTabMarkers;
    /// The tab of the day's challenge, the last mode tab, shown while the challenge is offered.
    Engine::Ref<Engine::SceneObject> dailyTab;
    std::vector<Row> rows;
    Engine::Ref<Engine::SceneObject> emptyLabel;
    Engine::Ref<Engine::Text> txtPlayerName;

    int selectedMode = 0;
    bool selectedTotal = false;

    void OnModeTabPressed(int mode);
    /// Chooses the mode's tab for the next showing (or now, when shown).
    void SelectMode(GameMode mode);
    void OnKindTabPressed(bool total);
    void OnCloseButtonPressed();
    /// Shows the chosen board and the name of the player signed in.
    void Refresh();
    /// The id of the chosen board.
    const char* SelectedBoard() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Tessera
