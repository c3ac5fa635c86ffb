#pragma once

namespace Tessera {

/// Registers the game's script point kinds ({"cell": [row, column]}, {"tray": i}) and dump
/// members (board, tray, score, mode, linesCleared, rescueDone, rotateCredits, changeCredits,
/// storedGame).
class GameScripting {
public:
    static void Register();
    /// The game's script steps and points, for --help.
    static constexpr const char* kHelp =
        "  The game adds the step {\"drop\": {\"tray\": i, \"cell\": [row, column]}} (drags that\n"
        "  piece like a finger and lets go where its first block lies over the cell) and the\n"
        "  points {\"cell\": [row, column]} (a board cell's centre) and {\"tray\": i} (the piece\n"
        "  in tray container i).\n";
};

}  // namespace Tessera
