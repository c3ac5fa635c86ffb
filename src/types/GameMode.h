#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

/// `Daily` is the day's challenge: a Classic game dealt from the date, with its own stored game,
/// scores and board.
enum class GameMode : int {
    Tutorial = 0,
    Classic = 1,
    Timed = 2,
    Blast = 3,
    Advance = 4,
    Daily = 5
};

/// The enumerator's name ("Classic"), as the stored-game key and the dump use it.
inline const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Tutorial:
            return "Tutorial";
        case GameMode::Classic:
            return "Classic";
        case GameMode::Timed:
            return "Timed";
        case GameMode::Blast:
            return "Blast";
        case GameMode::Advance:
            return "Advance";
        case GameMode::Daily:
            return "Daily";
    }
    return "Classic";
}

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::GameMode> {
    static constexpr std::pair<Tessera::GameMode, const char*> values[] = {
        {Tessera::GameMode::Tutorial, "Tutorial"}, {Tessera::GameMode::Classic, "Classic"},
        {Tessera::GameMode::Timed, "Timed"},       {Tessera::GameMode::Blast, "Blast"},
        {Tessera::GameMode::Advance, "Advance"},   {Tessera::GameMode::Daily, "Daily"}};
};
