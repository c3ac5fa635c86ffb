#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Singleton.h"
#include "session/BoardModel.h"

namespace Tessera {

class BlockShape;

/// What sealed a game that ended with no room for the tray: the board as the last tray was
/// dealt, the placements made from that tray (the last of them the one that sealed it), and an
/// order of the same tray, with its cells, that would have placed all of it, if any exists.
struct SealedReplay {
    Search::BoardModel dealt;
    /// The sprite tag of each cell as dealt (row by row), and of each piece.
    std::vector<std::string> dealtTags;
    std::vector<Search::TrayPiece> pieces;
    std::vector<std::string> pieceTags;
    std::vector<Search::Move> played;
    /// None: the deal left no way out.
    std::optional<std::vector<Search::Move>> saving;
};

/// Follows the game's trays: the board and pieces at each deal and the placements made from
/// them, read as the search reads them. When a game ends because no piece fits, it works out
/// the replay of the summary's look back. It keeps nothing when the setting is off.
class SealedMove : public Engine::Singleton<SealedMove> {
public:
    /// The replay of the game that has just ended, or none (another end, no placement from the
    /// last tray, or the setting off).
    const std::optional<SealedReplay>& Replay() const { return replay_; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate(float dt) override;
    // It follows the tray on frames that change it, and such a frame is followed by another.
    double UpdateDue() const override { return kNeverDue; }

private:
    struct Deal {
        Search::BoardModel dealt;
        std::vector<std::string> dealtTags;
        Search::BoardModel now;
        std::vector<Search::TrayPiece> pieces;
        std::vector<std::string> pieceTags;
        std::vector<Engine::Ref<BlockShape>> objects;
        std::vector<bool> placed;
        std::vector<Search::Move> played;
    };
    bool Enabled() const;
    /// A piece in the tray that the current deal does not know: a new deal.
    bool TrayChanged() const;
    void StartDeal();
    void OnShapePlaced();
    void OnGameOver();

    std::optional<Deal> deal_;
    std::optional<SealedReplay> replay_;
};

}  // namespace Tessera
