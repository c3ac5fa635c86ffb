#include "app/GameScripting.h"

#include "app/GameDriver.h"
#include "platform/Camera.h"
#include "platform/sdl/ScriptPoints.h"
#include "platform/sdl/StateDump.h"

namespace Tessera {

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
    for (const char* member : {"board", "tray", "score", "mode", "linesCleared", "rescueDone",
                               "rotateCredits", "changeCredits", "storedGame"}) {
        const std::string name = member;
        Engine::StateDump::Register(name, [name] { return GameDriver::Dump()[name]; });
    }
}

}  // namespace Tessera
