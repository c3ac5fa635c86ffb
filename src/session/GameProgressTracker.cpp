#include "session/GameProgressTracker.h"

#include "board/Block.h"
#include "board/BlockShapesController.h"
#include "board/BoardGenerator.h"
#include "board/GamePlay.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Record.h"
#include "platform/SaveNow.h"
#include "session/GamePlayUI.h"
#include "session/ScoreManager.h"

namespace Tessera {

std::string GameProgressTracker::KeyOf(GameMode gameMode) {
    return std::string("gameProgress_") + GameModeName(gameMode);
}

void GameProgressTracker::OnEnabled() {
    GamePlayUI::OnGameStartedEvent.Attach(
        [this](GameMode) { currentProgressData = ProgressData{}; }, this);
    GamePlayUI::OnShapePlacedEvent.Attach(
        [this] {
            const GameModeSettings* mode = GamePlayUI::Instance()->currentModeSettings;
            if (mode != nullptr && mode->saveProgress)
                ScheduleSave(kSaveAfterPlacementSeconds);
        },
        this);
    GamePlayUI::OnGameOverEvent.Attach([this](GameMode) { ClearProgressData(); }, this);
    Engine::OnSaveNowEvent.Attach([this] { SaveNow(); }, this);
}

void GameProgressTracker::OnDisabled() {
    GamePlayUI::OnGameStartedEvent.DetachOwner(this);
    GamePlayUI::OnShapePlacedEvent.DetachOwner(this);
    GamePlayUI::OnGameOverEvent.DetachOwner(this);
    Engine::OnSaveNowEvent.DetachOwner(this);
}

bool GameProgressTracker::HasGameProgress(GameMode gameMode) const {
    return Engine::Preferences().HasKey(KeyOf(gameMode));
}

std::optional<ProgressData> GameProgressTracker::GetGameProgress(GameMode gameMode) {
    const std::string key = KeyOf(gameMode);
    if (!Engine::Preferences().HasKey(key))
        return std::nullopt;
    // Warnings alone do not reject a record; they are logged and the data is still returned.
    ProgressReading reading = ProgressData::Read(Engine::Preferences().GetString(key), key);
    for (const std::string& warning : reading.warnings)
        Engine::Log::Warning("Stored game " + warning);
    if (!reading.data) {
        Engine::Log::Warning("Stored game " + key +
                             " dropped, a fresh game starts: " + reading.error);
        // With the key gone, HasGameProgress answers false from now on and the bad text is not
        // read again.
        Engine::Preferences().DeleteKey(key);
    }
    // A member of a local is not moved implicitly on return, so the move avoids copying the
    // record.
    return std::move(reading.data);
}

void GameProgressTracker::DeleteProgress(GameMode gameMode) {
    Engine::Preferences().DeleteKey(KeyOf(gameMode));
}

void GameProgressTracker::ClearProgressData() {
    // Dropping the record also disarms a save that is still waiting: SaveProgress returns early,
    // so it cannot store the finished game again.
    currentProgressData.reset();
    DeleteProgress(GamePlayUI::Instance()->currentGameMode);
}

void GameProgressTracker::ScheduleSave(double delay) {
    // The name has to match the one CancelPendingSaves cancels by.
    Invoke("SaveProgress", delay, [this] { SaveProgress(); });
}

void GameProgressTracker::SaveProgressExplicitly() {
    const GameModeSettings* mode = GamePlayUI::Instance()->currentModeSettings;
    if (mode == nullptr || !mode->saveProgress)
        return;
    // SaveProgress does nothing without a record, so an empty one is made here for it to fill.
    if (!currentProgressData)
        currentProgressData = ProgressData{};
    ScheduleSave(kExplicitSaveSeconds);
}

void GameProgressTracker::StoreAwaitingRescue(GameOverReason reason) {
    const GameModeSettings* mode = GamePlayUI::Instance()->currentModeSettings;
    if (mode == nullptr || !mode->saveProgress)
        return;
    if (!currentProgressData)
        currentProgressData = ProgressData{};
    currentProgressData->awaitingRescue = true;
    currentProgressData->gameOverReason = static_cast<int>(reason);
    // A save still waiting would write the same game; this one is the last until the choice.
    CancelPendingSaves();
    SaveProgress();
}

void GameProgressTracker::StoreRescued() {
    if (!currentProgressData || !currentProgressData->awaitingRescue)
        return;
    currentProgressData->awaitingRescue = false;
    currentProgressData->gameOverReason = 0;
    SaveProgress();
}

void GameProgressTracker::SaveNow() {
    if (!IsInvoking("SaveProgress"))
        return;
    CancelInvoke("SaveProgress");
    SaveProgress();
}

std::string GameProgressTracker::Serialize(const ProgressData& data) {
    std::string text;
    Engine::WriteRecordText(data, text);
    return text;
}

void GameProgressTracker::SaveProgress() {
    if (!currentProgressData)
        return;
    GamePlayUI* ui = GamePlayUI::Instance();
    GamePlay* gamePlay = GamePlay::Instance();
    ProgressData& data = *currentProgressData;
    data.gridData.clear();
    for (const auto& row : gamePlay->allRows)
        data.gridData.push_back(BoardGenerator::RowStatus(row));
    if (BlockShapesController* tray = gamePlay->blockShapeController.Get()) {
        data.currentShapesInfo = tray->GetCurrentShapesInfo();
        data.totalShapesPlaced = tray->GetTotalShapesPlaced();
    }
    const ScoreManager* score = ui->scoreManager.Get();
    data.score = score == nullptr ? 0 : score->Score;
    data.totalLinesCompleted = ui->totalLinesCompleted;
    data.rescueDone = ui->rescueDone;
    data.rotaionShapeRemainTime = ui->rotaionShapeRemainTime();
    data.rotaionAllow = ui->AllowRotaionInGame();
    data.chageShapeRemainTime = ui->chageShapeRemainTime();
    if (ui->currentGameMode == GameMode::Blast) {
        data.allBombInfo.clear();
        // Bombs on a line being cleared go with it.
        for (const BombInfo& bomb : gamePlay->GetAllBombInfo()) {
            if (!gamePlay->allRows[bomb.rowId][bomb.columnId]->clearPending)
                data.allBombInfo.push_back(bomb);
        }
    }
    data.remainingTimer = ui->GetRemainingTimer();
    // Written into the same buffer every time; the store skips a record it holds already.
    Engine::WriteRecordText(data, saveText_);
    Engine::Preferences().SetString(KeyOf(ui->currentGameMode), saveText_);
}

}  // namespace Tessera
