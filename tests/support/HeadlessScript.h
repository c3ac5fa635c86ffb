#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Launcher.h"
#include "support/ReadAll.h"

// Helpers of the tests that run the game's executable headless on a copy of the assets.
namespace HeadlessScript {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

inline Json ReadJson(const fs::path& p) {
    return Json::parse(ReadAll(p));
}

inline void WriteJson(const fs::path& p, const Json& j) {
    std::ofstream(p) << j.dump(2);
}

// The copied assets deal nothing but 3 x 3 squares.
inline void DealOnlySquares(const fs::path& assets) {
    Json settings = ReadJson(assets / "GamePlaySettings.json");
    for (auto& info : settings["standardBlockShapesInfo"])
        info["spawnProbability"] = info["blockShape"]["name"] == "Square3" ? 1 : 0;
    WriteJson(assets / "GamePlaySettings.json", settings);
}

// A stored Classic game on the 8 x 8 board: every cell filled but the diagonal and the cell
// right of the top-left corner, a dot and two 3 x 3 squares in the tray. The dot fills that
// cell without completing a line, and then no square fits anywhere.
inline std::string NearlyFullGame() {
    Json game;
    game["gridData"] = Json::array();
    for (int r = 0; r < 8; ++r) {
        std::string row;
        for (int c = 0; c < 8; ++c) {
            const bool free = r == c || (r == 0 && c == 1);
            row += std::string(c ? "," : "") + (free ? "True-Empty" : "False-B1");
        }
        game["gridData"].push_back(row);
    }
    game["currentShapesInfo"] = Json::array();
    for (const char* shape : {"Dot", "Square3", "Square3"})
        game["currentShapesInfo"].push_back(
            {{"isAdvanceShape", false}, {"shapeName", shape}, {"shapeRotation", 0.0}});
    game["allBombInfo"] = Json::array();
    game["score"] = 100;
    game["totalShapesPlaced"] = 30;
    return game.dump();
}

// Runs the executable headless on the copied assets with the script and the extra arguments.
inline RunResult RunGame(const fs::path& dir, const fs::path& assets, const Json& script,
                         const std::vector<std::string>& extra = {}) {
    WriteJson(dir / "script.json", script);
    std::vector<std::string> args = {"--seed",     "5",
                                     "--assets",   assets.string(),
                                     "--data-dir", (dir / "data").string(),
                                     "--script",   (dir / "script.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunHeadless(args);
}

}  // namespace HeadlessScript
