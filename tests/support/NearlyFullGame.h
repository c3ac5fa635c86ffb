#pragma once

#include <string>

#include <nlohmann/json.hpp>

// A stored Classic game on the 8 x 8 board: every cell filled but the diagonal and the cell
// right of the top-left corner, a dot and two 3 x 3 squares in the tray. The dot fills that
// cell without completing a line, and then no square fits anywhere.
inline std::string NearlyFullGame() {
    nlohmann::ordered_json game;
    game["gridData"] = nlohmann::ordered_json::array();
    for (int r = 0; r < 8; ++r) {
        std::string row;
        for (int c = 0; c < 8; ++c) {
            const bool free = r == c || (r == 0 && c == 1);
            row += std::string(c ? "," : "") + (free ? "True-Empty" : "False-B1");
        }
        game["gridData"].push_back(row);
    }
    game["currentShapesInfo"] = nlohmann::ordered_json::array();
    for (const char* shape : {"Dot", "Square3", "Square3"})
        game["currentShapesInfo"].push_back(
            {{"isAdvanceShape", false}, {"shapeName", shape}, {"shapeRotation", 0.0}});
    game["allBombInfo"] = nlohmann::ordered_json::array();
    game["score"] = 100;
    game["totalShapesPlaced"] = 30;
    return game.dump();
}
