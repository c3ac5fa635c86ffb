#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/SimGame.h"

namespace Tessera::Sim {

/// Mean, extremes and percentiles of one count over the games.
struct Distribution {
    double mean = 0.0;
    int min = 0;
    int p10 = 0;
    int median = 0;
    int p90 = 0;
    int max = 0;

    static Distribution Of(std::vector<int> values);
    nlohmann::ordered_json ToJson() const;
};

/// The figures a designer reads, from the games in order. They depend only on the games, so
/// runs that play the same games report the same figures however they were spread.
nlohmann::ordered_json Summarise(const std::vector<GameRecord>& games);

/// The index of the game whose score is the median (the lower middle one).
std::size_t MedianGame(const std::vector<GameRecord>& games);

/// The figures as a table for the terminal.
std::string TextReport(const nlohmann::ordered_json& figures, const std::string& title);

/// One row of the balance table (mode, bot, then the main figures), and its header.
std::string MarkdownHeader();
std::string MarkdownRow(const nlohmann::ordered_json& figures, const std::string& mode,
                        const std::string& bot);

}  // namespace Tessera::Sim
