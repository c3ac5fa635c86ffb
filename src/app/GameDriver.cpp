#include "app/GameDriver.h"

#include <nlohmann/json.hpp>
#include <string>

#include "board/Block.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Camera.h"
#include "platform/Pointer.h"
#include "platform/SceneObject.h"
#include "platform/UIGroup.h"
#include "session/GamePlayUI.h"
#include "session/GameProgressTracker.h"
#include "session/ScoreManager.h"
#include "session/TimeModeProgresssBar.h"
#include "tutorial/GamePlay.h"

namespace Tessera {

using Engine::Vector2;
using Engine::Vector3;

namespace {
// The board a finger would touch: the tutorial's while it shows, else the game's.
GamePlay* ShownBoard() {
    Tutorial::GamePlay* tutorial = Tutorial::GamePlay::InstanceIfExists();
    // A tutorial board that exists but is hidden does not count, so the check covers its parents'
    // active state as well.
    if (tutorial != nullptr && tutorial->Owner()->ActiveInHierarchy())
        return tutorial;
    return GamePlay::InstanceIfExists();
}

BlockShape* PieceIn(int index) {
    GamePlay* gamePlay = ShownBoard();
    if (gamePlay == nullptr)
        return nullptr;
    BlockShapesController* tray = gamePlay->blockShapeController.Get();
    // The index comes from outside and is checked before use. An index out of range, a missing
    // tray and an empty container all give the same null.
    if (tray == nullptr || index < 0 || index >= static_cast<int>(tray->allShapeContainers.size()))
        return nullptr;
    ShapeContainer* container = tray->allShapeContainers[index].Get();
    return container == nullptr ? nullptr : container->Piece();
}
}  // namespace

std::optional<Vector3> GameDriver::CellCentre(int row, int column) {
    GamePlay* gamePlay = ShownBoard();
    // The order of the tests matters: the row must be known to be valid before allRows[row] is
    // read for its length.
    if (gamePlay == nullptr || row < 0 || row >= gamePlay->BoardSize() || column < 0 ||
        column >= static_cast<int>(gamePlay->allRows[row].size()))
        return std::nullopt;
    return gamePlay->allRows[row][column]->Owner()->GetTransform().Position();
}

std::optional<Vector3> GameDriver::TrayCentre(int index) {
    BlockShape* piece = PieceIn(index);
    if (piece == nullptr)
        return std::nullopt;
    return piece->GetTransform().Position();
}

bool GameDriver::Drop(int trayIndex, int row, int column) {
    const std::optional<Vector2> finger = Hold(trayIndex, row, column);
    if (!finger)
        return false;
    Engine::PointerInput::Release(*finger);
    return true;
}

std::optional<Vector2> GameDriver::Hold(int trayIndex, int row, int column, Vector2 nudge) {
    BlockShape* piece = PieceIn(trayIndex);
    const std::optional<Vector3> cell = CellCentre(row, column);
    if (piece == nullptr || !cell || piece->activeBlocks.empty())
        return std::nullopt;
    Engine::Ref<BlockShape> ref(piece);
    const Vector2 start = Engine::Camera::WorldToScreen(piece->GetTransform().Position());
    Engine::PointerInput::Press(start);
    // A first move past the drag threshold lifts the piece to full size above the finger.
    const float step = Engine::PointerInput::DragThreshold() * Engine::Camera::PixelsPerUnit() * 2;
    Vector2 finger = start + Vector2{0, -step};
    Engine::PointerInput::Move(finger);
    if (BlockShape* p = ref.Get(); p != nullptr && !p->activeBlocks.empty()) {
        const Vector3 fingerWorld = Engine::Camera::ScreenToWorld(finger);
        const Vector3 first = p->activeBlocks.front()->GetTransform().Position();
        const Vector3 target = *cell + Vector3{nudge.x, nudge.y, 0} - (first - fingerWorld);
        const Vector2 end = Engine::Camera::WorldToScreen(target);
        // Moves in a few steps, as a finger does, so that the preview follows.
        for (int i = 1; i <= 4; ++i) {
            finger = Engine::Lerp(finger, end, static_cast<float>(i) / 4.0f);
            Engine::PointerInput::Move(finger);
        }
        finger = end;
    }
    return finger;
}

nlohmann::ordered_json GameDriver::Dump() {
    nlohmann::ordered_json out;
    GamePlay* gamePlay = GamePlay::InstanceIfExists();
    GamePlayUI* ui = GamePlayUI::InstanceIfExists();
    auto board = nlohmann::ordered_json::array();
    if (gamePlay != nullptr) {
        for (const auto& row : gamePlay->allRows) {
            std::string line;
            // One character per cell, one string per row. The bomb test comes first, so a bomb
            // shows as B whatever its availability, and a row may read "..#B".
            for (const Block* cell : row)
                line += cell->isBomb ? 'B' : cell->isAvailable ? '.' : '#';
            board.push_back(line);
        }
    }
    out["board"] = board;
    auto tray = nlohmann::ordered_json::array();
    if (gamePlay != nullptr && gamePlay->blockShapeController) {
        const auto& containers = gamePlay->blockShapeController->allShapeContainers;
        for (std::size_t i = 0; i < containers.size(); ++i) {
            BlockShape* piece = PieceIn(static_cast<int>(i));
            if (piece == nullptr) {
                // An empty container still adds a null, so positions in this array match the tray
                // index that Drop takes.
                tray.push_back(nullptr);
                continue;
            }
            const auto* group = piece->GetComponent<Engine::UIGroup>();
            tray.push_back({{"name", piece->Owner()->Name()},
                            {"rotation", piece->GetTransform().LocalEulerAngles().z},
                            {"opacity", group == nullptr ? 1.0f : group->Alpha()}});
        }
    }
    out["tray"] = tray;
    const ScoreManager* score = ui == nullptr ? nullptr : ui->scoreManager.Get();
    out["score"] = score == nullptr ? 0 : score->Score;
    out["mode"] = ui == nullptr ? "" : GameModeName(ui->currentGameMode);
    out["linesCleared"] = ui == nullptr ? 0 : ui->totalLinesCompleted;
    out["rescueDone"] = ui != nullptr && ui->rescueDone;
    out["rotateCredits"] = ui == nullptr ? 0 : ui->rotaionShapeRemainTime();
    out["changeCredits"] = ui == nullptr ? 0 : ui->chageShapeRemainTime();
    auto bombs = nlohmann::ordered_json::array();
    if (gamePlay != nullptr) {
        for (const BombInfo& bomb : gamePlay->GetAllBombInfo())
            bombs.push_back(
                {{"row", bomb.rowId}, {"column", bomb.columnId}, {"counter", bomb.remainCounter}});
    }
    out["bombs"] = bombs;
    const TimeModeProgresssBar* timer = ui == nullptr ? nullptr : ui->TimeBar();
    // The time is reported only in Timed mode; in other modes it is 0 even if a time bar exists.
    const bool timed = timer != nullptr && ui->currentGameMode == GameMode::Timed;
    out["remainingTime"] = timed ? timer->remainingTime : 0.0f;
    // The reason of the end under way (banner, rescue offer or game over), or null while playing.
    nlohmann::ordered_json reason = nullptr;
    if (ui != nullptr && ui->IsEnding()) {
        // Looks the reason up in the enum's name table; a value without a name there leaves the
        // member null.
        for (const auto& [value, name] : Engine::EnumNames<GameOverReason>::values)
            if (value == ui->currentGameOverReason)
                reason = name;
    }
    out["gameOver"] = reason;
    out["storedGame"] =
        ui != nullptr && GameProgressTracker::Instance()->HasGameProgress(ui->currentGameMode);
    return out;
}

}  // namespace Tessera
