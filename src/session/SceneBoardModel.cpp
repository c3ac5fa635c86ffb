#include "session/SceneBoardModel.h"

#include <cmath>

#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GameModeSettings.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "session/GamePlayUI.h"
#include "session/ScoreManager.h"

namespace Tessera::Search {

BoardModel ReadBoard(const GamePlay& board) {
    BoardModel b;
    b.size = board.BoardSize();
    for (int r = 0; r < b.size; ++r)
        for (int c = 0; c < b.size; ++c)
            if (!board.allRows[r][c]->isAvailable)
                b.Set(r, c);
    for (const BombInfo& bomb : board.GetAllBombInfo())
        b.bombs.push_back({bomb.rowId, bomb.columnId, bomb.remainCounter});
    return b;
}

std::vector<Offset> TurnedBlocks(const BlockShape& piece, const GamePlayUI& game, int taps) {
    const GameModeSettings& mode = *game.currentModeSettings;
    const float step = mode.blockSize + mode.blockSpace;
    const float z = piece.GetTransform().LocalEulerAngles().z;
    const Engine::Vector3 first = piece.activeBlocks.front()->GetTransform().LocalPosition();
    const double a = (z - 90.0 * taps) * M_PI / 180.0;
    std::vector<Offset> blocks;
    for (Engine::SceneObject* block : piece.activeBlocks) {
        const Engine::Vector3 v = block->GetTransform().LocalPosition() - first;
        blocks.push_back(
            {-static_cast<int>(std::lround((v.x * std::sin(a) + v.y * std::cos(a)) / step)),
             static_cast<int>(std::lround((v.x * std::cos(a) - v.y * std::sin(a)) / step))});
    }
    return blocks;
}

std::vector<TrayPiece> ReadTray(const GamePlayUI& game) {
    std::vector<TrayPiece> out;
    const GamePlay* board = game.gamePlay.Get();
    const BlockShapesController* tray =
        board == nullptr ? nullptr : board->blockShapeController.Get();
    if (tray == nullptr)
        return out;
    const int turns = game.AllowRotaionInGame() ? 4 : 1;
    for (std::size_t i = 0; i < tray->allShapeContainers.size(); ++i) {
        const BlockShape* piece = tray->allShapeContainers[i]->Piece();
        if (piece == nullptr || piece->activeBlocks.empty())
            continue;
        TrayPiece p;
        p.tray = static_cast<int>(i);
        for (int t = 0; t < turns; ++t)
            p.turns.push_back(TurnedBlocks(*piece, game, t));
        out.push_back(std::move(p));
    }
    return out;
}

LineScoring ReadScoring(GamePlayUI& game) {
    return {game.singleLineBreakScore(), game.multiLineScoreMultiplier(),
            game.GetGamePlaySettings().moments};
}

StreakState ReadStreak(const GamePlayUI& game) {
    const ScoreManager* score = game.scoreManager.Get();
    return score == nullptr ? StreakState{}
                            : StreakState{score->streak.Current(), score->streak.Misses()};
}

}  // namespace Tessera::Search
