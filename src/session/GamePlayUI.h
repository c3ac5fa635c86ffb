#pragma once

#include <memory>
#include <optional>

#include "board/GameModeSettings.h"
#include "board/GamePlaySettings.h"
#include "board/GameSession.h"
#include "board/ProgressData.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Singleton.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"
#include "types/ToolReason.h"

namespace Tessera {

class GamePlay;
class ScoreManager;
class InGameMessage;
class RotationShapeBtnScript;
class ChangeShapeBtnScript;
class TimeModeProgresssBar;
class ToolUseQueryScript;

/// The controller of one game in progress: starts a game in a mode (fresh or continued from
/// its stored game), owns the tool counters, publishes the session events, and runs the end of
/// a game. It is the one place where the other parts read the game settings.
class GamePlayUI : public Engine::Singleton<GamePlayUI>, public GameSession {
public:
    // Both bases name a single-instance accessor; the controller's own is the one.
    using Engine::Singleton<GamePlayUI>::Instance;
    using Engine::Singleton<GamePlayUI>::InstanceIfExists;

    static constexpr int TOOL_TIMES = 3;
    /// The rotate counter in Advance mode, where rotation is always on.
    static constexpr int kUnlimitedRotations = 10000;
    /// Seconds the reason banner shows before the rescue offer or the game over.
    static constexpr float kGameOverMessageSeconds = 1.5f;
    /// In Timed mode the pause button is refused below this many whole seconds.
    static constexpr int kNoPauseBelowSeconds = 5;

    static inline Engine::Event<GameMode> OnGameStartedEvent;
    static inline Engine::Event<GameMode> OnGameOverEvent;
    static inline Engine::Event<GameMode, bool> OnGamePausedEvent;

    Engine::Ref<GamePlay> gamePlay;
    Engine::Ref<ScoreManager> scoreManager;
    std::optional<ProgressData> progressData;
    /// The countdown and score-target bars (shown per mode).
    Engine::Ref<Engine::SceneObject> timeModeProgresssBar;
    Engine::Ref<Engine::SceneObject> scoreModeProgresssBar;
    Engine::Ref<InGameMessage> inGameMessage;
    Engine::Ref<RotationShapeBtnScript> rotationShapeBtnScript;
    Engine::Ref<ChangeShapeBtnScript> changeShapeBtnScript;
    bool rescueDone = false;
    GameOverReason currentGameOverReason = GameOverReason::GRID_FILLED;

    /// The loaded settings asset ("GamePlaySettings"), loaded at the first need.
    const GamePlaySettings& GetGamePlaySettings() override;
    std::shared_ptr<GamePlaySettings> SharedSettings();
    /// Installs settings (tests, tools); they are shared from then on.
    void SetGamePlaySettings(std::shared_ptr<GamePlaySettings> settings);

    int rotaionShapeRemainTime() const { return _rotaionShapeRemainTime; }
    void setRotaionShapeRemainTime(int value);
    int chageShapeRemainTime() const { return _chageShapeRemainTime; }
    void setChageShapeRemainTime(int value);
    bool AllowRotaionInGame() const override { return _allowRotaionInGame; }
    void SetAllowRotaionInGame(bool value);

    const GameModeSettings& GetCurrentModeSettings();
    int GetBoardSize() const override;
    std::vector<BlockShapeInfo> GetStandardBlockShapesInfo();
    std::vector<BlockShapeInfo> GetAdvancedBlockShapesInfo();
    bool CanRescueGame() const;
    /// In Timed mode the countdown's whole seconds left; 0 in every other mode.
    int GetRemainingTimer() const;
    /// The countdown on the time bar object, or nullptr.
    TimeModeProgresssBar* TimeBar() const;

    int blockScore();
    int singleLineBreakScore();
    int multiLineScoreMultiplier();
    float timeModeInitialTimer();
    bool rewardOnGameOver();
    bool giveFixedReward();
    int fixedRewardAmount();
    float rewardPerLine();

    void StartGamePlay(GameMode gameMode);
    /// True when the drop's cleared lines leave no occupied cell and no bomb on the board.
    static bool LeavesBoardEmpty(const GamePlay& board, const Placement& placed);
    void ScorePlacement(const GamePlay& board, const Placement& placed,
                        std::optional<Engine::Vector2> pointerScreen) override;
    void OnShapePlaced() override;
    void AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos,
                  std::optional<Engine::Vector2> pointerScreen = std::nullopt) override;
    void AddTime(float seconds) override;
    void TryRescueGame(GameOverReason reason) override;
    void OnRescueSuccessful();
    void OnRescueCancelled() { OnGameOver(); }
    void OnGameOver();
    /// The tool buttons: open the tool dialog while a use is left (rotate: while rotation is
    /// off).
    void onRotationButtonPressed();
    void onChangeSingleShapeButtonPressed();
    /// Opens the pause screen, except in the last seconds of a timed game.
    void OnPauseButtonPressed();
    /// The pause button's action without its press gate (the back key has its own): nothing
    /// while the game is ending or in the last seconds of a timed game.
    void OpenPauseScreen();
    /// In Timed mode, the time tip of the screen controller.
    void ShowInitialTip();
    void onRotaionSuccessful();
    void onChangeShapeSuccessful();
    void resetRotationState() override;
    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void ResetGame();

    /// True from the start of the end routine until a rescue or a new game.
    bool IsEnding() const override { return ending_; }

protected:
    /// The game screen is shown: the advert facade shows the banner (where banners are on).
    void OnEnabled() override;
    void OnAppPause(bool paused) override;

private:
    Engine::Routine TryRescueGameEnumerator(GameOverReason reason);
    /// The pause screen or the tool dialog is open over the game.
    bool IsPlayHeld() const;
    void SetModeObjectsVisible();

    std::shared_ptr<GamePlaySettings> gamePlaySettings;
    int _rotaionShapeRemainTime = TOOL_TIMES;
    int _chageShapeRemainTime = TOOL_TIMES;
    bool _allowRotaionInGame = false;
    bool ending_ = false;
    bool gameOverDone_ = false;
};

}  // namespace Tessera
