/*
 * Numbers the game modes and gives each a text name, through a function and through the EnumNames
 * table.
 */
#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

enum class GameMode : int { Tutorial = 0, Classic = 1, Timed = 2, Blast = 3, Advance = 4 };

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
    }
    // Reached only by a value outside the enumerators, such as a cast 7, which is then named like
    // Classic.
    return "Classic";
}

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::GameMode> {
    // These strings repeat those of GameModeName; change both together or the two lookups
    // disagree.
    static constexpr std::pair<Tessera::GameMode, const char*> values[] = {
        {Tessera::GameMode::Tutorial, "Tutorial"},
        {Tessera::GameMode::Classic, "Classic"},
        {Tessera::GameMode::Timed, "Timed"},
        {Tessera::GameMode::Blast, "Blast"},
        {Tessera::GameMode::Advance, "Advance"}};
};
