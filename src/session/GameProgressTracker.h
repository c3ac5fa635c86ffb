#pragma once

#include <optional>
#include <string>

#include "board/ProgressData.h"
#include "platform/Singleton.h"
#include "types/GameMode.h"
#include "types/GameOverReason.h"

namespace Tessera {

/// Stores a snapshot of the game in progress as one JSON record per mode in the preference
/// store ("gameProgress_" + mode name): 1.0 s after each placement and 2.0 s after a tool use
/// or a rescue. The record is read back when a game of the mode starts and deleted when the
/// game ends.
class GameProgressTracker : public Engine::Singleton<GameProgressTracker> {
public:
    static constexpr double kSaveAfterPlacementSeconds = 1.0;
    static constexpr double kExplicitSaveSeconds = 2.0;

    std::optional<ProgressData> currentProgressData;

    static std::string KeyOf(GameMode gameMode);
    bool HasGameProgress(GameMode gameMode) const;
    /// The stored record; a text that does not parse, or whose cells are malformed, is dropped
    /// with a logged warning and yields none.
    std::optional<ProgressData> GetGameProgress(GameMode gameMode);
    void DeleteProgress(GameMode gameMode);
    void ClearProgressData();
    void SaveProgressExplicitly();
    /// The game has ended with the rescue offer: it stays stored, marked so, until the rescue
    /// is used or declined, so that a kill or a quit on the offer loses neither the game nor
    /// its results.
    void StoreAwaitingRescue(GameOverReason reason);
    /// The rescue was granted: the stored game is playable again from now on.
    void StoreRescued();
    void SaveProgress();
    /// A save still waiting for its delay is written at once (Engine::SaveNow: quitting, going
    /// to the background); with none waiting, the stored game is already the game.
    void SaveNow();
    /// Saves still pending belong to a game that is being reset.
    void CancelPendingSaves() { CancelInvoke("SaveProgress"); }

    /// The JSON text of a record, members in their fixed order.
    static std::string Serialize(const ProgressData& data);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ScheduleSave(double delay);

    std::string saveText_;
};

}  // namespace Tessera
