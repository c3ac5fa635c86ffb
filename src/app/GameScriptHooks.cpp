/*
 * Lets scripts name places on the game screen and adds the "game" member to the state dump. Each
 * point kind checks its JSON argument, finds a world position, mostly through GameDriver, and
 * turns it into a window point with the camera. A resolver that fails fills in the error text and
 * returns nothing. The "drop" kind works backwards, from the target cell to where the finger must
 * be.
 */
#include "app/GameScriptHooks.h"

#include <string>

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

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Returns null when there is no game, no tray, no such index or no container, so callers test a
// single pointer. InstanceIfExists keeps a mere question from creating a GamePlay.
BlockShape* TrayPiece(int index) {
    GamePlay* gamePlay = GamePlay::InstanceIfExists();
    BlockShapesController* tray =
        gamePlay == nullptr ? nullptr : gamePlay->blockShapeController.Get();
    if (tray == nullptr || index < 0 || index >= static_cast<int>(tray->allShapeContainers.size()))
        return nullptr;
    ShapeContainer* container = tray->allShapeContainers[index].Get();
    return container == nullptr ? nullptr : container->Piece();
}

// Reads [a, b] or [a, b, c] of whole numbers.
bool Ints(const nlohmann::ordered_json& arg, std::size_t count, int* out) {
    // The length must match exactly, and out needs room for count values. On failure it may be
    // partly written: [1, "x"] stores 1 and then returns false, so callers use it only after true.
    if (!arg.is_array() || arg.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!arg[i].is_number_integer())
            return false;
        out[i] = arg[i].get<int>();
    }
    return true;
}

}  // namespace

std::optional<Vector2> GameScriptHooks::DropPoint(int trayIndex, int row, int column) {
    BlockShape* piece = TrayPiece(trayIndex);
    const std::optional<Vector3> cell = GameDriver::CellCentre(row, column);
    // The first block is the reference for the whole drop, and front() on an empty list is
    // undefined, so a piece without active blocks is turned away here.
    if (piece == nullptr || !cell || piece->activeBlocks.empty())
        return std::nullopt;
    // A lifted piece is at full size, `dragOffset` above the finger.
    const Engine::Transform& t = piece->GetTransform();
    const float scale = t.LocalScale().x;
    // The scale is a divisor below, so zero has to stop here.
    if (scale <= 0.0f)
        return std::nullopt;
    // Dividing by the piece's present scale gives the block's offset at full size. With scale 0.5
    // and a block 40 left of and 30 above the piece, the offset is (-80, 60); for a cell at (200,
    // 500) and a dragOffset of 100 the finger belongs at (280, 340).
    const Vector3 offset =
        (piece->activeBlocks.front()->GetTransform().Position() - t.Position()) * (1.0f / scale);
    const Vector3 finger = *cell - offset - Vector3{0.0f, piece->dragOffset, 0.0f};
    return Engine::Camera::WorldToScreen(finger);
}

void GameScriptHooks::Register() {
    Engine::ScriptPoints::Register(
        "cell",
        [](const nlohmann::ordered_json& arg, std::string& error) -> std::optional<Vector2> {
            int rc[2];
            if (!Ints(arg, 2, rc)) {
                error = "\"cell\" wants [row, column]";
                return std::nullopt;
            }
            const auto world = GameDriver::CellCentre(rc[0], rc[1]);
            if (!world) {
                error = "no cell " + arg.dump() + " on the board";
                return std::nullopt;
            }
            return Engine::Camera::WorldToScreen(*world);
        });
    Engine::ScriptPoints::Register(
        "tray",
        [](const nlohmann::ordered_json& arg, std::string& error) -> std::optional<Vector2> {
            const auto world =
                arg.is_number_integer() ? GameDriver::TrayCentre(arg.get<int>()) : std::nullopt;
            if (!world) {
                error = "\"tray\" wants the index of a container that holds a piece";
                return std::nullopt;
            }
            return Engine::Camera::WorldToScreen(*world);
        });
    Engine::ScriptPoints::Register(
        "drop",
        [](const nlohmann::ordered_json& arg, std::string& error) -> std::optional<Vector2> {
            int v[3];
            // DropPoint runs only once Ints has filled all three values. A malformed argument, an
            // empty container and a cell off the board share the one message.
            const auto point = Ints(arg, 3, v) ? DropPoint(v[0], v[1], v[2]) : std::nullopt;
            if (!point)
                error = "\"drop\" wants [tray index, row, column] of a held piece and a cell";
            return point;
        });
    Engine::StateDump::Register("game", [] { return GameDriver::Dump(); });
}

}  // namespace Tessera
