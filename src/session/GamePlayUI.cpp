#include "session/GamePlayUI.h"

#include "ads/AdManager.h"
#include "board/Block.h"
#include "board/BlockShapesController.h"
#include "board/BoardGenerator.h"
#include "board/GamePlay.h"
#include "platform/Assets.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneObject.h"
#include "session/ChangeShapeBtnScript.h"
#include "session/DailyChallengeGame.h"
#include "session/GameOver.h"
#include "session/GameProgressTracker.h"
#include "session/InGameMessage.h"
#include "session/RescueGame.h"
#include "session/RotationShapeBtnScript.h"
#include "session/ScoreAnimator.h"
#include "session/ScoreManager.h"
#include "session/ScoreModeProgresssBar.h"
#include "session/ScreenLinks.h"
#include "session/TimeModeProgresssBar.h"
#include "session/ToolUseQueryScript.h"
#include "shell/AudioController.h"
#include "shell/ButtonPress.h"
#include "shell/InputManager.h"
#include "shell/Screens.h"
#include "shell/UIExtentions.h"

namespace Tessera {

namespace {
// Evaluated during static initialisation for the sake of the Provide call; the bool itself is not
// read, hence maybe_unused.
[[maybe_unused]] const bool kProvidesSession = Engine::Provide<GameSession, GamePlayUI>();
}

const GamePlaySettings& GamePlayUI::GetGamePlaySettings() {
    return *SharedSettings();
}

// Loads the record on first use and then keeps handing out the same object. A change made through
// GetCurrentModeSettings therefore lasts beyond the current game, until SetGamePlaySettings puts
// another record in place.
std::shared_ptr<GamePlaySettings> GamePlayUI::SharedSettings() {
    if (!gamePlaySettings)
        gamePlaySettings = std::make_shared<GamePlaySettings>(
            Engine::Assets::LoadRecord<GamePlaySettings>("GamePlaySettings"));
    return gamePlaySettings;
}

// currentModeSettings points into the old record, which may be destroyed by this assignment, so it
// must be cleared too. Until StartGamePlay or ResetGame sets it again, GetBoardSize returns 0 and
// CanRescueGame returns false.
void GamePlayUI::SetGamePlaySettings(std::shared_ptr<GamePlaySettings> settings) {
    gamePlaySettings = std::move(settings);
    currentModeSettings = nullptr;
}

// Depends on currentGameMode, which must be set first. In Advance mode the given value is dropped
// and kUnlimitedRotations is stored, even when a stored game supplies another number.
void GamePlayUI::setRotaionShapeRemainTime(int value) {
    _rotaionShapeRemainTime = currentGameMode == GameMode::Advance ? kUnlimitedRotations : value;
    if (RotationShapeBtnScript* button = rotationShapeBtnScript.Get())
        button->setRemainTime(_rotaionShapeRemainTime);
}

void GamePlayUI::setChageShapeRemainTime(int value) {
    _chageShapeRemainTime = value;
    if (ChangeShapeBtnScript* button = changeShapeBtnScript.Get())
        button->setRemainTime(value);
}

void GamePlayUI::SetAllowRotaionInGame(bool value) {
    _allowRotaionInGame = value || currentGameMode == GameMode::Advance;
}

const GameModeSettings& GamePlayUI::GetCurrentModeSettings() {
    const GamePlaySettings& s = *SharedSettings();
    switch (currentGameMode) {
        case GameMode::Timed:
            return s.timeModeSettings;
        case GameMode::Blast:
            return s.blastModeSettings;
        case GameMode::Advance:
            return s.advancedModeSettings;
        default:
            return s.classicModeSettings;
    }
}

int GamePlayUI::GetBoardSize() const {
    return currentModeSettings == nullptr ? 0 : static_cast<int>(currentModeSettings->boardSize);
}

// The list is returned by value, so a caller can reorder or filter it without touching the shared
// settings.
std::vector<BlockShapeInfo> GamePlayUI::GetStandardBlockShapesInfo() {
    return GetGamePlaySettings().standardBlockShapesInfo;
}

std::vector<BlockShapeInfo> GamePlayUI::GetAdvancedBlockShapesInfo() {
    return GetGamePlaySettings().advancedBlockShapesInfo;
}

// A game can be rescued once: rescueDone is set by OnRescueSuccessful, restored from a stored game
// and cleared by ResetGame.
bool GamePlayUI::CanRescueGame() const {
    return !rescueDone && currentModeSettings != nullptr && currentModeSettings->allowRescueGame;
}

int GamePlayUI::blockScore() {
    return GetGamePlaySettings().blockScore;
}
int GamePlayUI::singleLineBreakScore() {
    return GetGamePlaySettings().singleLineBreakScore;
}
int GamePlayUI::multiLineScoreMultiplier() {
    return GetGamePlaySettings().multiLineScoreMultiplier;
}
float GamePlayUI::timeModeInitialTimer() {
    return static_cast<float>(GetGamePlaySettings().initialTime);
}
bool GamePlayUI::rewardOnGameOver() {
    return GetGamePlaySettings().rewardOnGameOver;
}
bool GamePlayUI::giveFixedReward() {
    return GetGamePlaySettings().giveFixedReward;
}
int GamePlayUI::fixedRewardAmount() {
    return GetGamePlaySettings().fixedRewardAmount;
}
float GamePlayUI::rewardPerLine() {
    return GetGamePlaySettings().rewardPerLineCompleted;
}

// Gives 0 outside Timed mode, even if the bar object exists and still holds a time.
int GamePlayUI::GetRemainingTimer() const {
    const TimeModeProgresssBar* bar = TimeBar();
    return currentGameMode == GameMode::Timed && bar != nullptr ? bar->GetRemainingTimer() : 0;
}

TimeModeProgresssBar* GamePlayUI::TimeBar() const {
    Engine::SceneObject* bar = timeModeProgresssBar.Get();
    return bar == nullptr ? nullptr : bar->GetComponent<TimeModeProgresssBar>();
}

// Reads currentGameMode and progressData, so StartGamePlay calls it after both are settled.
void GamePlayUI::SetModeObjectsVisible() {
    Engine::SceneObject* bar = timeModeProgresssBar.Get();
    if (bar == nullptr)
        return;
    if (currentGameMode != GameMode::Timed) {
        if (bar->ActiveSelf())
            bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    if (TimeModeProgresssBar* timer = TimeBar()) {
        // A resumed game goes on with its stored seconds and a new one gets the full initial time.
        // The time is set before the countdown starts.
        timer->SetTimer(progressData ? static_cast<float>(progressData->remainingTimer)
                                     : static_cast<float>(GetGamePlaySettings().initialTime));
        timer->StartTimer();
    }
}

void GamePlayUI::StartGamePlay(GameMode gameMode) {
    ending_ = false;
    gameOverDone_ = false;
    currentGameMode = gameMode;
    currentModeSettings = &GetCurrentModeSettings();
    GameProgressTracker* tracker = GameProgressTracker::Instance();
    if (tracker->HasGameProgress(currentGameMode))
        progressData = tracker->GetGameProgress(currentGameMode);
    GamePlay* board = gamePlay.Get();
    if (board == nullptr)
        board = GamePlay::Instance();
    if (!board->Owner()->ActiveSelf())
        board->Owner()->SetActive(true);
    const ProgressData* record = progressData ? &*progressData : nullptr;
    DailyChallengeGame::BeforeDeal(currentGameMode, record);
    if (BoardGenerator* generator = board->boardGenerator.Get())
        generator->GenerateBoard(record);
    if (BlockShapesController* tray = board->blockShapeController.Get())
        tray->PrepareShapeContainer(record);
    SetModeObjectsVisible();
    if (currentModeSettings->addScoreAchieveBar) {
        if (Engine::SceneObject* bar = scoreModeProgresssBar.Get()) {
            if (!bar->ActiveSelf())
                bar->SetActive(true);
            if (auto* target = bar->GetComponent<ScoreModeProgresssBar>())
                target->SetInitScore(record != nullptr ? static_cast<float>(record->score) : 0.0f);
        }
    }

    if (record != nullptr) {
        totalLinesCompleted = record->totalLinesCompleted;
        rescueDone = record->rescueDone;
        setRotaionShapeRemainTime(record->rotaionShapeRemainTime);
        setChageShapeRemainTime(record->chageShapeRemainTime);
        SetAllowRotaionInGame(record->rotaionAllow);
    } else {
        setRotaionShapeRemainTime(TOOL_TIMES);
        SetAllowRotaionInGame(currentModeSettings->allowRotation);
        setChageShapeRemainTime(TOOL_TIMES);
    }
    OnGameStartedEvent.Raise(currentGameMode);
    if (BlockShapesController* tray = board->blockShapeController.Get())
        tray->UpdateShapeContainers();
    if (record != nullptr && record->awaitingRescue) {
        // The last run ended on the rescue offer: the game's end runs again and offers it
        // (or, where no rescue is allowed any more, records the results).
        TryRescueGame(static_cast<GameOverReason>(record->gameOverReason));
        return;
    }
    ShowInitialTip();
    // Only asked so that the advert rotation starts loading an interstitial for the game's end.
    if (AdManager* ads = AdManager::InstanceIfExists())
        (void)ads->IsInterstitialAvailable();
}

void GamePlayUI::ShowInitialTip() {
    Screens* controller = Screens::InstanceIfExists();
    // Blast's rule is told as the first Blast game starts, not when its first bomb lands.
    if (currentGameMode == GameMode::Blast && GetGamePlaySettings().moments.bombTipAtStart &&
        !Engine::Preferences().HasKey(BlockShapesController::kBombTipKey)) {
        if (controller != nullptr)
            controller->ShowBombPlaceTip();
        Engine::Preferences().SetInt(BlockShapesController::kBombTipKey, 1);
    }
    if (currentGameMode != GameMode::Timed)
        return;
    if (controller != nullptr)
        controller->ShowTimeModeTip();
}

void GamePlayUI::onRotationButtonPressed() {
    // A tool bought while the game is ending would be paid for and never used.
    if (ending_ || _allowRotaionInGame || _rotaionShapeRemainTime < 1)
        return;
    ToolUseQueryScript::Open(ToolReason::ROTATE_SHAPE, nullptr);
}

void GamePlayUI::onChangeSingleShapeButtonPressed() {
    if (ending_)
        return;
    if (InputManager::Instance()->isDebug) {
        onChangeShapeSuccessful();
        return;
    }
    if (_chageShapeRemainTime >= 1)
        ToolUseQueryScript::Open(ToolReason::CHANGE_SHAPE, nullptr);
}

void GamePlayUI::OnPauseButtonPressed() {
    if (ButtonPress::Accept())
        OpenPauseScreen();
}

void GamePlayUI::OpenPauseScreen() {
    // The end of a game runs on to the rescue offer or the game over: a pause screen opened
    // now would stay behind them, over the next game.
    if (ending_)
        return;
    // No pause in the last seconds of a timed game.
    if (currentGameMode == GameMode::Timed && GetRemainingTimer() < kNoPauseBelowSeconds)
        return;
    if (Screens* controller = Screens::InstanceIfExists())
        UIExtentions::Activate(controller->pauseGameScreen.Get(), true);
}

void GamePlayUI::OnEnabled() {
    if (AdManager* ads = AdManager::InstanceIfExists())
        ads->ShowBanner();
}

void GamePlayUI::OnAppPause(bool paused) {
    // Leaving a game in play (the app sent to the background, the window losing focus)
    // opens the pause screen, which holds the countdown, so the player comes back to it.
    Screens* controller = Screens::InstanceIfExists();
    if (!paused || ending_ || controller == nullptr || controller->ScreenStack().empty() ||
        !controller->gameScreen ||
        controller->ScreenStack().back() != controller->gameScreen->Name())
        return;
    UIExtentions::Activate(controller->pauseGameScreen.Get(), true);
}

bool GamePlayUI::LeavesBoardEmpty(const GamePlay& board, const Placement& placed) {
    if (placed.Lines() == 0)
        return false;
    // The cleared lines empty over a few frames, so a cell counts as empty when it is free
    // now or lies on a line this drop clears.
    for (std::size_t r = 0; r < board.allRows.size(); ++r)
        for (std::size_t c = 0; c < board.allRows[r].size(); ++c) {
            const Block* cell = board.allRows[r][c];
            if (cell == nullptr || cell->isAvailable)
                continue;
            const auto on = [](const std::vector<int>& lines, std::size_t i) {
                return std::find(lines.begin(), lines.end(), static_cast<int>(i)) != lines.end();
            };
            if (!on(placed.rows, r) && !on(placed.columns, c))
                return false;
        }
    return true;
}

void GamePlayUI::ScorePlacement(const GamePlay& board, const Placement& placed,
                                std::optional<Engine::Vector2> pointerScreen) {
    const int lines = placed.Lines();
    StreakStep step;
    if (ScoreManager* score = scoreManager.Get()) {
        if (ScoreAnimator* animator = score->scoreAnimator.Get();
            animator != nullptr && pointerScreen)
            animator->SetPointerScreen(*pointerScreen);
        step = score->AddPlacementScore(lines, placed.blocks, board.ScorePopupPosition(placed),
                                        LeavesBoardEmpty(board, placed));
    }
    if (lines > 0)
        AudioController::Instance()->PlayLineBreakSound(lines);
    // A drop that clears nothing adds nothing, but the countdown is still asked; a streak's
    // clears buy more than their lines.
    if (currentGameMode == GameMode::Timed)
        AddTime(timeModeAddSecondsOnLineBreak() * static_cast<float>(lines) + step.bonusSeconds);
}

void GamePlayUI::OnShapePlaced() {
    OnShapePlacedEvent.Raise();
}

void GamePlayUI::AddScore(int linesCleared, int clearedBlocks, Engine::Vector3 scorePos,
                          std::optional<Engine::Vector2> pointerScreen) {
    ScoreManager* score = scoreManager.Get();
    if (score == nullptr)
        return;
    // The pointer position is handed over before the score is added, so it is already in place for
    // anything AddScore sets off. Without a pointer the animator is not told of any new position.
    if (ScoreAnimator* animator = score->scoreAnimator.Get(); animator != nullptr && pointerScreen)
        animator->SetPointerScreen(*pointerScreen);
    score->AddScore(linesCleared, clearedBlocks, scorePos);
}

void GamePlayUI::AddTime(float seconds) {
    if (TimeModeProgresssBar* timer = TimeBar())
        timer->AddTime(seconds);
}

void GamePlayUI::TryRescueGame(GameOverReason reason) {
    // Two fit checks of quick drops, or a fit check and the countdown, can both find the end:
    // the first one ends the game, a later one would count the same game over again.
    if (ending_)
        return;
    // The reason is kept in a field because OnRescueSuccessful and OnGameOver need it after the
    // routine has moved on.
    currentGameOverReason = reason;
    // Set before the routine starts, so a second caller in the same frame is already turned away.
    // StartGamePlay, ResetGame, a successful rescue or a cancelled ending clears it again.
    ending_ = true;
    StartRoutine(TryRescueGameEnumerator(reason));
}

// True while the pause screen or the tool dialog is actually visible. Being active inside a hidden
// parent does not count.
bool GamePlayUI::IsPlayHeld() const {
    const Screens* controller = Screens::InstanceIfExists();
    if (controller == nullptr)
        return false;
    for (const Engine::SceneObject* screen :
         {controller->pauseGameScreen.Get(), controller->toolUseQuery.Get()}) {
        if (screen != nullptr && screen->ActiveInHierarchy())
            return true;
    }
    return false;
}

Engine::Routine GamePlayUI::TryRescueGameEnumerator(GameOverReason reason) {
    // The pause screen or a tool dialog opened just before the end was found: the end waits
    // behind it, and a tool bought there may have given the tray a piece that fits after all.
    if (IsPlayHeld()) {
        while (IsPlayHeld())
            co_await Engine::NextFrame();
        BlockShapesController* tray = nullptr;
        if (GamePlay* board = gamePlay.Get())
            tray = board->blockShapeController.Get();
        if (reason == GameOverReason::GRID_FILLED && tray != nullptr &&
            tray->CheckBlockShapeCanPlaced()) {
            ending_ = false;
            co_return;
        }
    }
    if (InGameMessage* message = inGameMessage.Get())
        message->ShowMessage(reason);
    co_await Engine::WaitSeconds(kGameOverMessageSeconds);
    RescueGame* rescue = CanRescueGame() ? RescueGame::Screen() : nullptr;
    if (rescue != nullptr) {
        GameProgressTracker::Instance()->StoreAwaitingRescue(reason);
        ScreenLinks::Activate(rescue->Owner(), true);
        rescue->SetRescueReason(reason);
        co_return;
    }
    // The stored game goes in the transaction that records the finished one: a kill here
    // leaves either the game to continue or its results, never neither.
    Engine::Preferences().WriteTogether([this] {
        GameProgressTracker::Instance()->ClearProgressData();
        OnGameOver();
    });
}

void GamePlayUI::OnRescueSuccessful() {
    ending_ = false;
    if (GamePlay* board = gamePlay.Get()) {
        board->PerfromRescueAction(currentGameOverReason);
        rescueDone = true;
        // The rescue is paid for: a kill from now on must not offer it again.
        GameProgressTracker::Instance()->StoreRescued();
        GameProgressTracker::Instance()->SaveProgressExplicitly();
        if (BlockShapesController* tray = board->blockShapeController.Get())
            tray->UpdateShapeContainers();
    }
}

void GamePlayUI::OnGameOver() {
    // Scores, the reward and the count of finished games are recorded once per game.
    if (gameOverDone_)
        return;
    gameOverDone_ = true;
    ending_ = true;
    // The stored game (deleted by the event's handler) goes in the transaction that records
    // the results: a kill leaves either the game to continue or its results, never neither.
    Engine::Preferences().WriteTogether([this] {
        OnGameOverEvent.Raise(currentGameMode);
        if (GameOver* screen = GameOver::Screen()) {
            const ScoreManager* score = scoreManager.Get();
            if (score != nullptr)
                screen->SetGamePlayLines(score->bestClear, score->streak.Longest(),
                                         score->moments.summaryPlayLines);
            screen->SetGameData(currentGameOverReason, score == nullptr ? 0 : score->Score,
                                totalLinesCompleted, currentGameMode);
        }
    });
    if (GameOver* screen = GameOver::Screen())
        ScreenLinks::Activate(screen->Owner(), true);
}

void GamePlayUI::onRotaionSuccessful() {
    _allowRotaionInGame = true;
    if (GamePlay* board = gamePlay.Get()) {
        if (BlockShapesController* tray = board->blockShapeController.Get())
            tray->rotationObjectShow();
    }
    setRotaionShapeRemainTime(std::max(0, _rotaionShapeRemainTime - 1));
    GameProgressTracker::Instance()->SaveProgressExplicitly();
}

// The tray is refilled and the use deducted before the save, so a resumed game cannot regain the
// spent use.
void GamePlayUI::onChangeShapeSuccessful() {
    if (GamePlay* board = gamePlay.Get()) {
        if (BlockShapesController* tray = board->blockShapeController.Get())
            tray->FillAllShapeContainersSingle();
    }
    setChageShapeRemainTime(std::max(0, _chageShapeRemainTime - 1));
    GameProgressTracker::Instance()->SaveProgressExplicitly();
}

// Switches rotation off in the current mode's settings too, except in Advance mode, where it stays
// on.
void GamePlayUI::resetRotationState() {
    SetAllowRotaionInGame(false);
}

// Stops nothing by itself: listeners tell pause from resume by the event's bool.
void GamePlayUI::PauseGame() {
    OnGamePausedEvent.Raise(currentGameMode, true);
}

void GamePlayUI::ResumeGame() {
    OnGamePausedEvent.Raise(currentGameMode, false);
}

// The stored game must be cleared before StartGamePlay, which would otherwise load it and resume
// the old game instead of starting over.
void GamePlayUI::RestartGame() {
    GameProgressTracker::Instance()->ClearProgressData();
    ResetGame();
    StartGamePlay(currentGameMode);
}

// Brings the session back to its state before a game but leaves the mode and the stored game
// alone; removing the latter is up to the caller, as RestartGame does.
void GamePlayUI::ResetGame() {
    // Ends a TryRescueGameEnumerator that is still waiting, so the old game's ending cannot break
    // into the next one.
    StopAllRoutines();
    // Done before the state below is emptied, so a save still pending from the old game does not
    // write the cleared values.
    GameProgressTracker::Instance()->CancelPendingSaves();
    if (TimeModeProgresssBar* timer = TimeBar())
        timer->StopTimer();
    ending_ = false;
    gameOverDone_ = false;
    progressData.reset();
    totalLinesCompleted = 0;
    rescueDone = false;
    // A reset may come before any game has started, or after the settings were replaced, when the
    // pointer is null.
    if (currentModeSettings == nullptr)
        currentModeSettings = &GetCurrentModeSettings();
    // Outside Advance mode this also clears allowRotation in the shared settings, so it has to
    // come after the mode is known.
    SetAllowRotaionInGame(false);
    setRotaionShapeRemainTime(TOOL_TIMES);
    setChageShapeRemainTime(TOOL_TIMES);
    if (GamePlay* board = gamePlay.Get())
        board->ResetGame();
    if (ScoreManager* score = scoreManager.Get())
        score->ResetGame();
}

}  // namespace Tessera
