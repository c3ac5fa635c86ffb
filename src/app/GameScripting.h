#pragma once

namespace Tessera {

/// Registers the game's script point kinds ({"cell": [row, column]}, {"tray": i}) and dump
/// members (board, tray, score, mode, linesCleared, rescueDone, rotateCredits, changeCredits,
/// storedGame).
class GameScripting {
public:
    static void Register();
};

}  // namespace Tessera
