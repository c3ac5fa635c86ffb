#include "session/SealedMove.h"

#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/GameSession.h"
#include "board/ShapeContainer.h"
#include "session/FullTrayOrder.h"
#include "session/GamePlayUI.h"
#include "session/HintTool.h"
#include "session/SceneBoardModel.h"

namespace Tessera {
namespace {

BlockShapesController* Tray() {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    GamePlay* board = game == nullptr ? nullptr : game->gamePlay.Get();
    return board == nullptr ? nullptr : board->blockShapeController.Get();
}

// The occupied cells that are not bombs: a bomb may come or go with a drop on its own.
std::array<std::uint16_t, Search::BoardModel::kMaxSide> Blocks(const Search::BoardModel& b) {
    auto rows = b.filled;
    for (const auto& bomb : b.bombs)
        rows[bomb.row] &= static_cast<std::uint16_t>(~(1u << bomb.column));
    return rows;
}

// The board as the game has it once the drop's lines are gone: their cells still show while
// the clear runs through them, but they are free from the drop on.
Search::BoardModel BoardAfterDrop(const GamePlay& board) {
    Search::BoardModel b = Search::ReadBoard(board);
    for (int r = 0; r < b.size; ++r)
        for (int c = 0; c < b.size; ++c)
            if (board.allRows[r][c]->clearPending)
                b.filled[r] &= static_cast<std::uint16_t>(~(1u << c));
    return b;
}

}  // namespace

bool SealedMove::Enabled() const {
    HintTool* hint = HintTool::InstanceIfExists();
    return hint != nullptr && hint->GetHintSettings().showSealedMove;
}

void SealedMove::OnCreated() {
    GamePlayUI::OnGameStartedEvent.Attach(
        [this](GameMode) {
            deal_.reset();
            replay_.reset();
        },
        this);
    GamePlayUI::OnGameOverEvent.Attach([this](GameMode) { OnGameOver(); }, this);
    GameSession::OnShapePlacedEvent.Attach([this] { OnShapePlaced(); }, this);
}

void SealedMove::OnDestroyed() {
    GamePlayUI::OnGameStartedEvent.DetachOwner(this);
    GamePlayUI::OnGameOverEvent.DetachOwner(this);
    GameSession::OnShapePlacedEvent.DetachOwner(this);
}

bool SealedMove::TrayChanged() const {
    const BlockShapesController* tray = Tray();
    if (tray == nullptr)
        return false;
    for (const auto& container : tray->allShapeContainers) {
        const BlockShape* piece = container->Piece();
        if (piece == nullptr)
            continue;
        if (!deal_)
            return true;
        bool known = false;
        for (const auto& object : deal_->objects)
            known = known || object.Get() == piece;
        if (!known)
            return true;
    }
    return false;
}

void SealedMove::OnUpdate(float /*dt*/) {
    if (Enabled() && TrayChanged())
        StartDeal();
}

void SealedMove::StartDeal() {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    BlockShapesController* tray = Tray();
    if (game == nullptr || tray == nullptr || game->IsEnding())
        return;
    Deal deal;
    deal.dealt = Search::ReadBoard(*game->gamePlay);
    deal.now = deal.dealt;
    deal.pieces = Search::ReadTray(*game);
    for (const Search::TrayPiece& p : deal.pieces) {
        BlockShape* piece = tray->allShapeContainers[static_cast<std::size_t>(p.tray)]->Piece();
        deal.objects.emplace_back(piece);
        deal.pieceTags.push_back(piece->spriteTag);
    }
    for (const auto& row : game->gamePlay->allRows)
        for (const Block* cell : row)
            deal.dealtTags.push_back(cell->assignedSpriteTag);
    deal.placed.assign(deal.pieces.size(), false);
    deal_ = std::move(deal);
}

void SealedMove::OnShapePlaced() {
    GamePlayUI* game = GamePlayUI::InstanceIfExists();
    if (!deal_ || game == nullptr || game->gamePlay.Get() == nullptr)
        return;
    // Which piece of the deal went where: the one placement that turns the board as it was
    // into the board as it is (lines cleared).
    const Search::BoardModel now = BoardAfterDrop(*game->gamePlay);
    const auto target = Blocks(now);
    for (std::size_t i = 0; i < deal_->pieces.size(); ++i) {
        if (deal_->placed[i])
            continue;
        const Search::TrayPiece& p = deal_->pieces[i];
        for (int t = 0; t < static_cast<int>(p.turns.size()); ++t)
            for (int r = 0; r < now.size; ++r)
                for (int c = 0; c < now.size; ++c) {
                    const auto placed = Search::Place(deal_->now, p.turns[t], r, c);
                    if (!placed || Blocks(placed->after) != target)
                        continue;
                    deal_->placed[i] = true;
                    deal_->played.push_back({p.tray, t, r, c});
                    deal_->now = now;
                    return;
                }
    }
    // A drop the deal cannot explain (a board changed by other means): follow from here on.
    deal_.reset();
}

void SealedMove::OnGameOver() {
    replay_.reset();
    GamePlayUI* game = GamePlayUI::InstanceIfExists();

    if (!Enabled() || !deal_ || deal_->played.empty() || game == nullptr ||
        game->currentGameOverReason != GameOverReason::GRID_FILLED)
        return;
    SealedReplay replay;
    replay.dealt = deal_->dealt;
    replay.dealtTags = deal_->dealtTags;
    replay.pieces = deal_->pieces;
    replay.pieceTags = deal_->pieceTags;
    replay.played = deal_->played;
    replay.saving = Search::FullTrayOrder(deal_->dealt, deal_->pieces);
    replay_ = std::move(replay);
}

}  // namespace Tessera
