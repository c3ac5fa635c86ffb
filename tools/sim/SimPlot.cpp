/*
 * Draws three panels, one below the other, into one PNG: two histograms over the games and the
 * score curve of the median game. WritePlot checks its input and the file, sets up PLplot's global
 * state, and then fills the panels in order. Histogram draws into whichever panel comes next, so
 * it needs an initialised PLplot and at least one value.
 */
#include "sim/SimPlot.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "sim/SimReport.h"

namespace Tessera::Sim {
namespace {

constexpr int kBins = 30;

// Bars of the values over kBins equal bins from their minimum to their maximum.
void Histogram(const std::vector<int>& values, const char* xLabel, const char* title) {
    const int low = *std::min_element(values.begin(), values.end());
    // When all values are equal the range would be empty; a high of at least low + 1 keeps the bin
    // width above zero.
    const int high = std::max(low + 1, *std::max_element(values.begin(), values.end()));
    const double width = static_cast<double>(high - low) / kBins;
    std::vector<PLFLT> x(kBins), y(kBins, 0.0);
    for (int b = 0; b < kBins; ++b)
        x[b] = low + b * width;
    // The largest value would fall one past the last bin, so it is clamped: for 0 to 60 the width
    // is 2, and 60 gives 30, which becomes bin 29.
    for (int v : values)
        y[std::min(kBins - 1, static_cast<int>((v - low) / width))] += 1.0;
    const PLFLT top = *std::max_element(y.begin(), y.end()) * 1.1 + 1.0;
    plcol0(1);
    plenv(low, high, 0.0, top, 0, 0);
    plcol0(9);
    plbin(kBins, x.data(), y.data(), PL_BIN_DEFAULT);
    plcol0(1);
    pllab(xLabel, "games", title);
}

}  // namespace

bool WritePlot(const std::filesystem::path& file, const std::vector<GameRecord>& games,
               const std::string& title, std::string& error) {
    if (games.empty()) {
        error = "no games to plot";
        return false;
    }
    // PLplot leaves the process on a file it cannot open, so the file is tried first.
    if (!std::ofstream(file, std::ios::binary)) {
        error = "cannot write " + file.string();
        return false;
    }
    std::vector<int> scores, drops;
    for (const GameRecord& g : games) {
        scores.push_back(g.score);
        drops.push_back(g.drops);
    }
    const GameRecord& median = games[MedianGame(games)];

    // Device, file name, page size, colours and the panel grid must be set before plinit, which
    // opens the output with them.
    plsdev("pngcairo");
    plsfnam(file.string().c_str());
    plsetopt("geometry", "1000x1400");
    // Black on white: colour 0 is the background, 1 the axes and texts, 9 the data.
    plscol0(0, 255, 255, 255);
    plscol0(1, 30, 30, 30);
    plscol0(9, 40, 110, 190);
    plssub(1, 3);
    plinit();
    plschr(0.0, 1.1);

    Histogram(scores, "final score", (title + ": score").c_str());
    Histogram(drops, "drops per game", (title + ": drops per game").c_str());

    // The curve starts at 0 drops and score 0, so x.back() exists even for a game without drops.
    std::vector<PLFLT> x, y;
    x.push_back(0);
    y.push_back(0);
    for (std::size_t i = 0; i < median.scoreByDrop.size(); ++i) {
        x.push_back(static_cast<PLFLT>(i + 1));
        y.push_back(median.scoreByDrop[i]);
    }
    plcol0(1);
    // Each axis reaches at least 1, as a range of zero length cannot be drawn. plenv also moves on
    // to the third panel.
    plenv(0, std::max<PLFLT>(1, x.back()), 0, std::max<PLFLT>(1, y.back()) * 1.05, 0, 0);
    plcol0(9);
    plwidth(2.0);
    plline(static_cast<PLINT>(x.size()), x.data(), y.data());
    plwidth(1.0);
    plcol0(1);
    const std::string curve =
        "score over drops of the median game (seed " + std::to_string(median.seed) + ")";
    pllab("drops", "score", curve.c_str());
    plend();
    return true;
}

}  // namespace Tessera::Sim
