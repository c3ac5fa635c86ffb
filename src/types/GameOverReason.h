/*
 * Lists the ways a game can end and pairs each with its name for EnumNames.
 */
#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

enum class GameOverReason : int { GRID_FILLED = 0, TIME_OVER = 1, BOMB_BLAST = 2 };

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::GameOverReason> {
    // A new reason needs a row here to have a name.
    static constexpr std::pair<Tessera::GameOverReason, const char*> values[] = {
        {Tessera::GameOverReason::GRID_FILLED, "GRID_FILLED"},
        {Tessera::GameOverReason::TIME_OVER, "TIME_OVER"},
        {Tessera::GameOverReason::BOMB_BLAST, "BOMB_BLAST"}};
};
