#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/SimGame.h"

namespace Tessera::Sim {

/// The command line of quadrix-sim.
struct SimOptions {
    GameSetup setup;
    int games = 100;
    std::uint64_t seed = 1;
    int jobs = 1;
    std::optional<std::filesystem::path> assetsDir;
    std::optional<std::filesystem::path> json;
    std::optional<std::filesystem::path> plot;
    /// Writes the first game's actions as a script for `quadrix --headless --script`.
    std::optional<std::filesystem::path> script;
    bool quiet = false;
    /// Print the balance table's row instead of the report; or only its header.
    bool markdown = false;
    bool markdownHeader = false;
    bool help = false;

    /// Parses the arguments after the program name; none with the reason in `error`.
    static std::optional<SimOptions> Parse(const std::vector<std::string_view>& args,
                                           std::string& error);
    static const char* HelpText();
};

/// The seed of game `index` of a run: the run's seed times a million plus the index, so game
/// 17 of seed 1 is seed 1000017 and plays the same whatever else the run does.
std::uint64_t GameSeed(std::uint64_t runSeed, int index);

/// "Classic" and the other modes a run can play (the tutorial is scripted, not a mode to
/// balance); none for another name.
std::optional<GameMode> ParseSimMode(std::string_view name);

}  // namespace Tessera::Sim
