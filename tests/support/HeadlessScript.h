#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Launcher.h"
#include "support/NearlyFullGame.h"
#include "support/ReadAll.h"

// Helpers of the tests that run the game's executable headless on a copy of the assets.
namespace HeadlessScript {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Objects the end of a game is played through.
constexpr const char* kRescueClose = "Canvas/SafeArea/RescueGame/Panel/BtnClose";
constexpr const char* kReplay = "Canvas/SafeArea/GameOver/Panel/BtnReplay";
// A quarter of the pixels to draw each frame; the layout scales with the screen.
inline const std::vector<std::string> kSmall = {"--size", "270x480"};

inline Json ReadJson(const fs::path& p) {
    return Json::parse(ReadAll(p));
}

inline void WriteJson(const fs::path& p, const Json& j) {
    std::ofstream(p) << j.dump(2);
}

// A copy of the game's assets under dir/assets with adverts switched off, for runs that are not
// about adverts (an interstitial would cover the end screens).
inline fs::path AssetsWithoutAdverts(const fs::path& dir) {
    const fs::path assets = dir / "assets";
    fs::copy(QUADRIX_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    Json ads = ReadJson(assets / "AdSettings.json");
    ads["adsEnabled"] = false;
    WriteJson(assets / "AdSettings.json", ads);
    return assets;
}

// The copied assets deal nothing but 3 x 3 squares.
inline void DealOnlySquares(const fs::path& assets) {
    Json settings = ReadJson(assets / "GamePlaySettings.json");
    for (auto& info : settings["standardBlockShapesInfo"])
        info["spawnProbability"] = info["blockShape"]["name"] == "Square3" ? 1 : 0;
    WriteJson(assets / "GamePlaySettings.json", settings);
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
