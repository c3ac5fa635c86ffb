#pragma once

#include <optional>

#include "board/GameModeSettings.h"
#include "board/GamePlaySettings.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Provided.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"

namespace Tessera {

/// The game in progress as the board, the pieces and the tray see it: the mode and its
/// settings, the calls a drop makes (placed, scored, timed) and the way to the end of a game.
/// The session controller (`GamePlayUI`) is the one implementation.
class GamePlay;
struct Placement;

class GameSession {
public:
    static inline Engine::Event<> OnShapePlacedEvent;

    /// The session controller, found or created.
    static GameSession* Instance() { return Engine::Provided<GameSession>::Instance(); }
    static GameSession* InstanceIfExists() {
        return Engine::Provided<GameSession>::InstanceIfExists();
    }

    virtual ~GameSession() = default;

    /// The mode's record in the shared settings, as loaded: the game's own switches (the
    /// rotation bought or allowed now) live in the session, never in the record.
    const GameModeSettings* currentModeSettings = nullptr;
    GameMode currentGameMode = GameMode::Classic;
    int totalLinesCompleted = 0;

    /// The loaded settings asset ("GamePlaySettings"), loaded at the first need.
    virtual const GamePlaySettings& GetGamePlaySettings() = 0;
    virtual int GetBoardSize() const = 0;
    /// The bomb and countdown values, read from the settings.
    virtual int blastModeCounter() { return GetGamePlaySettings().blastModeCounter; }
    virtual int addBombAfterMoves() { return GetGamePlaySettings().addBombAfterMoves; }
    virtual float timeModeAddSecondsOnLineBreak() {
        return static_cast<float>(GetGamePlaySettings().addSecondsOnLineBreak);
    }
    /// Whether pieces may turn now: the mode's setting at a fresh start, the stored game's when
    /// continued, a bought rotation until the tray refills; always in Advance.
    virtual bool AllowRotaionInGame() const = 0;
    virtual void resetRotationState() = 0;

    /// The board took a drop (its line rules are given): the session scores it, with the
    /// finger's screen position when there is one, sounds its lines and, where a countdown
    /// runs, adds the seconds its lines earn.
    virtual void ScorePlacement(const GamePlay& board, const Placement& placed,
                                std::optional<Engine::Vector2> pointerScreen) = 0;
    /// A piece was dropped on the board.
    virtual void OnShapePlaced() = 0;
    /// Scores a drop or a clear: blockScore per block plus the line points, counted up from
    /// the world position (from the finger's screen position when it is given).
    virtual void AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos,
                          std::optional<Engine::Vector2> pointerScreen = std::nullopt) = 0;
    /// Seconds added to the countdown, where a countdown runs.
    virtual void AddTime(float seconds) = 0;
    virtual void TryRescueGame(GameOverReason reason) = 0;
    /// True from the start of the end routine until a rescue or a new game.
    virtual bool IsEnding() const = 0;
};

}  // namespace Tessera
