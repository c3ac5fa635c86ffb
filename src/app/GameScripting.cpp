/*
 * Registers what scripts can do and read in a running game: the "cell" and "tray" points, the
 * "drop" action and a set of dump members. Points become window positions through GameDriver and
 * the camera, while a drop is checked here and then carried out by GameDriver. The callbacks keep
 * no game state and ask GameDriver anew at each call, so registering them once is enough.
 */
#include "app/GameScripting.h"

#include "app/GameDriver.h"
#include "platform/Camera.h"
#include "platform/sdl/ScriptActions.h"
#include "platform/sdl/ScriptPoints.h"
#include "platform/sdl/StateDump.h"

namespace Tessera {

void GameScripting::Register() {
    Engine::ScriptPoints::Register(
        "cell",
        [](const nlohmann::ordered_json& arg,
           std::string& error) -> std::optional<Engine::Vector2> {
            // The order matters: the type and length are tested before arg[0] and arg[1] are read,
            // because indexing a constant JSON array past its end is undefined.
            if (!arg.is_array() || arg.size() != 2 || !arg[0].is_number_integer() ||
                !arg[1].is_number_integer()) {
                error = "a cell is [row, column]";
                return std::nullopt;
            }
            const auto centre = GameDriver::CellCentre(arg[0].get<int>(), arg[1].get<int>());
            // A well-formed pair can still lie off the board, so this failure has its own message,
            // which repeats the pair as it was given.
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
                                       // A valid whole number is not enough: the container must
                                       // also hold a piece, since the point is where that piece
                                       // can be picked up.
                                       if (!centre) {
                                           error = "no piece in container " + arg.dump();
                                           return std::nullopt;
                                       }
                                       return Engine::Camera::WorldToScreen(*centre);
                                   });
    // {"drop": {"tray": i, "cell": [row, column]}}: drags the piece of container i and lets it
    // go where its first block lies over the cell.
    Engine::ScriptActions::Register(
        "drop", [](const nlohmann::ordered_json& arg, std::string& error) {
            // Each contains() comes before the matching arg["..."], because reading an absent key
            // of a constant object is undefined. The size test also rejects extra keys, so
            // {"tray": 0, "cell": [1, 2], "row": 3} is refused.
            const bool wellFormed = arg.is_object() && arg.size() == 2 && arg.contains("tray") &&
                                    arg["tray"].is_number_integer() && arg.contains("cell") &&
                                    arg["cell"].is_array() && arg["cell"].size() == 2 &&
                                    arg["cell"][0].is_number_integer() &&
                                    arg["cell"][1].is_number_integer();
            if (!wellFormed) {
                error = "a drop is {\"tray\": i, \"cell\": [row, column]}";
                return false;
            }
            const int tray = arg["tray"].get<int>();
            const int row = arg["cell"][0].get<int>();
            const int column = arg["cell"][1].get<int>();
            // The piece and the cell are looked up only to give a precise error before anything
            // moves; the positions found are discarded, and Drop is handed the indices.
            if (!GameDriver::TrayCentre(tray)) {
                error = "no piece in container " + std::to_string(tray);
                return false;
            }
            if (!GameDriver::CellCentre(row, column)) {
                error = "no cell " + arg["cell"].dump() + " on the board";
                return false;
            }
            // The result is that of the drag itself, as both ends of it are known to exist by now.
            return GameDriver::Drop(tray, row, column);
        });
    // These names double as keys into GameDriver::Dump(), so each must match its key there
    // exactly.
    for (const char* member :
         {"board", "tray", "score", "mode", "linesCleared", "rescueDone", "rotateCredits",
          "changeCredits", "storedGame", "bombs", "remainingTime", "gameOver"}) {
        // The callback outlives this loop, so it captures its own copy of the name. It takes a
        // whole new dump at each call and returns one member by value, not a reference into that
        // dump.
        const std::string name = member;
        Engine::StateDump::Register(name, [name] { return GameDriver::Dump()[name]; });
    }
}

}  // namespace Tessera
