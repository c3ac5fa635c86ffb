#include "app/GameScripting.h"

#include "app/GameDriver.h"
#include "board/BlockShape.h"
#include "board/BlockShapesController.h"
#include "board/GamePlay.h"
#include "board/ShapeContainer.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/sdl/ScriptPoints.h"
#include "platform/sdl/StateDump.h"

namespace Tessera {

namespace {

// Where a finger dragging tray piece i lets go for its first block to lie over the cell's
// centre: a lifted piece is at full size, `dragOffset` above the finger.
std::optional<Engine::Vector2> DropPoint(int trayIndex, int row, int column) {
    const auto pieceCentre = GameDriver::TrayCentre(trayIndex);
    const auto cell = GameDriver::CellCentre(row, column);
    GamePlay* gamePlay = GamePlay::InstanceIfExists();
    if (!pieceCentre || !cell || gamePlay == nullptr)
        return std::nullopt;
    const BlockShape* piece =
        gamePlay->blockShapeController->allShapeContainers[trayIndex]->Piece();
    const float scale = piece->GetTransform().LocalScale().x;
    if (piece->activeBlocks.empty() || scale <= 0.0f)
        return std::nullopt;
    const Engine::Vector3 offset =
        (piece->activeBlocks.front()->GetTransform().Position() - *pieceCentre) * (1.0f / scale);
    return Engine::Camera::WorldToScreen(*cell - offset -
                                         Engine::Vector3{0.0f, piece->dragOffset, 0.0f});
}

}  // namespace

void GameScripting::Register() {
    Engine::ScriptPoints::Register(
        "cell",
        [](const nlohmann::ordered_json& arg,
           std::string& error) -> std::optional<Engine::Vector2> {
            if (!arg.is_array() || arg.size() != 2 || !arg[0].is_number_integer() ||
                !arg[1].is_number_integer()) {
                error = "a cell is [row, column]";
                return std::nullopt;
            }
            const auto centre = GameDriver::CellCentre(arg[0].get<int>(), arg[1].get<int>());
            if (!centre) {
                error = "no cell " + arg.dump() + " on the board";
                return std::nullopt;
            }
            return Engine::Camera::WorldToScreen(*centre);
        });
    Engine::ScriptPoints::Register("tray",
                                   [](const nlohmann::ordered_json& arg,
                                      std::string& error) -> std::optional<Engine::Vector2> {
                                       if (!arg.is_number_integer()) {
                                           error = "a tray point is the container's index";
                                           return std::nullopt;
                                       }
                                       const auto centre = GameDriver::TrayCentre(arg.get<int>());
                                       if (!centre) {
                                           error = "no piece in container " + arg.dump();
                                           return std::nullopt;
                                       }
                                       return Engine::Camera::WorldToScreen(*centre);
                                   });
    Engine::ScriptPoints::Register(
        "drop",
        [](const nlohmann::ordered_json& arg,
           std::string& error) -> std::optional<Engine::Vector2> {
            const bool ints = arg.is_array() && arg.size() == 3 && arg[0].is_number_integer() &&
                              arg[1].is_number_integer() && arg[2].is_number_integer();
            const auto point =
                ints ? DropPoint(arg[0].get<int>(), arg[1].get<int>(), arg[2].get<int>())
                     : std::nullopt;
            if (!point)
                error = "a drop is [tray index, row, column] of a held piece and a cell";
            return point;
        });
    for (const char* member :
         {"board", "tray", "score", "mode", "linesCleared", "rescueDone", "rotateCredits",
          "changeCredits", "storedGame", "bombs", "remainingTime", "gameOver"}) {
        const std::string name = member;
        Engine::StateDump::Register(name, [name] { return GameDriver::Dump()[name]; });
    }
}

}  // namespace Tessera
