#pragma once

#include <vector>

#include "board/GamePlay.h"
#include "platform/Singleton.h"

namespace Tessera::Tutorial {

/// The tutorial's line rules: those of the game, serving the tutorial controller, and a
/// cleared line advances the script a second after its last cell went.
class GamePlay : public Engine::Singleton<GamePlay, Tessera::GamePlay> {
public:
    /// Seconds between a taught line's last cleared cell and the next step.
    static constexpr float kStepPauseSeconds = 1.0f;

    GameSession* Session() const override;
    const std::vector<Tessera::Block*>& GetEntirColumn(int columnId) const {
        return GetEntireColumn(columnId);
    }

protected:
    Engine::Routine AfterLineCleared() override;
};

}  // namespace Tessera::Tutorial
