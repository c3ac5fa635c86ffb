#include "sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

namespace Tessera::Sim {
namespace {

// Collects one int per game through the given function and hands the list to Distribution::Of,
// which may sort it freely because it is a fresh copy.
template <class F>
Distribution Over(const std::vector<GameRecord>& games, F value) {
    std::vector<int> v;
    v.reserve(games.size());
    for (const GameRecord& g : games)
        v.push_back(value(g));
    return Distribution::Of(std::move(v));
}

// Rounds to the given number of decimals; snprintf would cut a text longer than 63 characters
// instead of writing past the buffer.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

}  // namespace

// Takes the values by copy because it sorts them. No values give a Distribution of zeros.
Distribution Distribution::Of(std::vector<int> values) {
    Distribution d;
    if (values.empty())
        return d;
    std::sort(values.begin(), values.end());
    // Percentiles are real values from the list, not interpolated: the position q * (n - 1) is cut
    // down to a whole index. With 10 values p10 is index 0 (0.9), the median index 4 (4.5) and p90
    // index 8 (8.1).
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
    };
    // The start value 0LL makes the sum a long long; with a plain 0 many large scores could
    // overflow an int.
    d.mean = static_cast<double>(std::accumulate(values.begin(), values.end(), 0LL)) /
             static_cast<double>(values.size());
    d.min = values.front();
    d.p10 = at(0.1);
    d.median = at(0.5);
    d.p90 = at(0.9);
    d.max = values.back();
    return d;
}

nlohmann::ordered_json Distribution::ToJson() const {
    return {{"mean", mean},     {"min", min}, {"p10", p10},
            {"median", median}, {"p90", p90}, {"max", max}};
}

std::size_t MedianGame(const std::vector<GameRecord>& games) {
    // The 0 returned for an empty list is not a valid index, so callers must check for games
    // before they use it.
    if (games.empty())
        return 0;
    std::vector<std::size_t> order(games.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than records, which leaves the games in place. The stable sort keeps
    // games of equal score in playing order, so the choice is the same on each call.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return games[a].score < games[b].score; });
    // With 4 games this takes position 1, with 5 games position 2.
    return order[(order.size() - 1) / 2];
}

nlohmann::ordered_json Summarise(const std::vector<GameRecord>& games) {
    nlohmann::ordered_json f;
    const double n = games.empty() ? 1.0 : static_cast<double>(games.size());
    auto total = [&](auto value) {
        long long sum = 0;
        for (const GameRecord& g : games)
            sum += value(g);
        return sum;
    };
    f["games"] = games.size();
    f["score"] = Over(games, [](const GameRecord& g) { return g.score; }).ToJson();
    f["drops"] = Over(games, [](const GameRecord& g) { return g.drops; }).ToJson();
    f["lines"] = Over(games, [](const GameRecord& g) { return g.lines; }).ToJson();
    f["gameSeconds"] =
        Over(games, [](const GameRecord& g) { return static_cast<int>(g.gameSeconds); }).ToJson();
    nlohmann::ordered_json clears;
    const char* names[] = {"none", "single", "double", "triple", "fourOrMore"};
    for (int k = 0; k < 5; ++k)
        clears[names[k]] = total([k](const GameRecord& g) { return g.clears[k]; });
    f["dropsByLinesCleared"] = clears;
    f["multiLineClearsPerGame"] = static_cast<double>(total([](const GameRecord& g) {
                                      return g.clears[2] + g.clears[3] + g.clears[4];
                                  })) /
                                  n;
    std::map<std::string, long long> ends;
    for (const GameRecord& g : games)
        ++ends[g.end];
    f["ends"] = ends;
    // Every end is named, those that never came at 0, so a bound can read any of them.
    nlohmann::ordered_json endsShare = nlohmann::ordered_json::object();
    for (const char* end : {"GRID_FILLED", "TIME_OVER", "BOMB_BLAST", "capped", "stalled"})
        endsShare[end] = 0.0;
    for (const auto& [end, count] : ends)
        endsShare[end] = static_cast<double>(count) / n;
    f["endsShare"] = endsShare;
    f["firstBombEndsShare"] =
        static_cast<double>(total([](const GameRecord& g) { return g.firstBombEnded ? 1 : 0; })) /
        n;
    const long long drops = total([](const GameRecord& g) { return g.drops; });
    f["scorePerDrop"] =
        drops > 0 ? static_cast<double>(total([](const GameRecord& g) { return g.score; })) /
                        static_cast<double>(drops)
                  : 0.0;
    std::map<std::string, long long> endings;
    for (const GameRecord& g : games)
        for (const std::string& e : g.endings)
            ++endings[e];
    f["endingsIncludingRescued"] = endings;
    f["rescuesOffered"] = total([](const GameRecord& g) { return g.rescuesOffered; });
    f["rescuesTaken"] = total([](const GameRecord& g) { return g.rescuesTaken; });
    f["rotatesBought"] = total([](const GameRecord& g) { return g.rotatesBought; });
    f["changesBought"] = total([](const GameRecord& g) { return g.changesBought; });
    f["gemsPerGame"] = {
        {"gifts", total([](const GameRecord& g) { return g.gemsFromGifts; }) / n},
        {"lines", total([](const GameRecord& g) { return g.gemsFromLines; }) / n},
        {"spentOnRescues", total([](const GameRecord& g) { return g.gemsSpentOnRescues; }) / n},
        {"spentOnTools", total([](const GameRecord& g) { return g.gemsSpentOnTools; }) / n},
        {"spentOnEntry", total([](const GameRecord& g) { return g.gemsSpentOnEntry; }) / n}};
    f["bombsPerGame"] = {
        {"placed", total([](const GameRecord& g) { return g.bombsPlaced; }) / n},
        {"cleared", total([](const GameRecord& g) { return g.bombsCleared; }) / n},
        {"exploded", total([](const GameRecord& g) { return g.bombsExploded; }) / n},
        {"removedByRescue", total([](const GameRecord& g) { return g.bombsRemovedByRescue; }) / n}};
    f["secondsPerGame"] = {
        {"added", total([](const GameRecord& g) { return g.secondsAdded; }) / n},
        {"askedByClears", total([](const GameRecord& g) { return g.secondsAsked; }) / n}};
    f["gamesEndedTwice"] = total([](const GameRecord& g) { return g.gameOverEvents > 1 ? 1 : 0; });
    f["refusedDrops"] = total([](const GameRecord& g) { return g.refusedDrops; });
    return f;
}

std::string TextReport(const nlohmann::ordered_json& f, const std::string& title) {
    std::string out = title + "\n";
    // Appends one aligned row; the fixed widths keep the columns of the four distributions below
    // each other.
    auto dist = [&](const char* label, const nlohmann::ordered_json& d) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "  %-18s mean %10.1f  min %7d  p10 %7d  median %7d  p90 %7d  max %7d\n",
                      label, d["mean"].get<double>(), d["min"].get<int>(), d["p10"].get<int>(),
                      d["median"].get<int>(), d["p90"].get<int>(), d["max"].get<int>());
        out += line;
    };
    dist("score", f["score"]);
    dist("drops per game", f["drops"]);
    dist("lines per game", f["lines"]);
    dist("game seconds", f["gameSeconds"]);
    // The counts are whole numbers, so dump() prints them as they are; averages go through Fixed
    // to limit their decimals.
    const auto& c = f["dropsByLinesCleared"];
    out += "  drops clearing 0/1/2/3/4+ lines: " + c["none"].dump() + " / " + c["single"].dump() +
           " / " + c["double"].dump() + " / " + c["triple"].dump() + " / " +
           c["fourOrMore"].dump() + " (multi-line clears per game " +
           Fixed(f["multiLineClearsPerGame"].get<double>(), 2) + ")\n";
    out += "  how games ended:";
    for (const auto& [reason, count] : f["ends"].items())
        out += " " + reason + " " + count.dump();
    out += "\n  rescues offered " + f["rescuesOffered"].dump() + ", taken " +
           f["rescuesTaken"].dump() + "; rotations bought " + f["rotatesBought"].dump() +
           ", new pieces bought " + f["changesBought"].dump() + "\n";
    const auto& g = f["gemsPerGame"];
    out += "  gems per game: gifts " + Fixed(g["gifts"].get<double>(), 1) + ", line reward " +
           Fixed(g["lines"].get<double>(), 1) + "; spent on rescues " +
           Fixed(g["spentOnRescues"].get<double>(), 1) + ", tools " +
           Fixed(g["spentOnTools"].get<double>(), 1) + ", entry " +
           Fixed(g["spentOnEntry"].get<double>(), 1) + "\n";
    const auto& b = f["bombsPerGame"];
    // The lines from here on appear only when they have something to tell, so a mode without bombs
    // or a countdown gets a shorter report.
    if (b["placed"].get<double>() > 0)
        out += "  bombs per game: placed " + Fixed(b["placed"].get<double>(), 2) + ", cleared " +
               Fixed(b["cleared"].get<double>(), 2) + ", exploded " +
               Fixed(b["exploded"].get<double>(), 2) + ", removed by rescues " +
               Fixed(b["removedByRescue"].get<double>(), 2) + "\n";
    const auto& s = f["secondsPerGame"];
    if (s["askedByClears"].get<double>() > 0)
        out += "  countdown seconds per game: added " + Fixed(s["added"].get<double>(), 1) +
               " of " + Fixed(s["askedByClears"].get<double>(), 1) +
               " asked by clears (the rest was over the cap)\n";
    if (f["gamesEndedTwice"].get<long long>() > 0)
        out += "  games whose end was raised twice (reward and total score counted twice): " +
               f["gamesEndedTwice"].dump() + "\n";
    if (f["refusedDrops"].get<long long>() > 0)
        out += "  WARNING: the game refused " + f["refusedDrops"].dump() + " drops of the bot\n";
    return out;
}

// The columns must stay in step with MarkdownRow, in number and in order. Neither text ends with a
// line break.
std::string MarkdownHeader() {
    return "| mode | bot | games | mean score | median score | p90 score | mean drops | median "
           "drops | multi-line clears/game | ends | gems from gifts/game | gems from lines/game "
           "| bombs placed/cleared/exploded per game | seconds added/asked per game |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|";
}

std::string MarkdownRow(const nlohmann::ordered_json& f, const std::string& mode,
                        const std::string& bot) {
    std::string ends;
    // At least 1, so that a run without games does not divide by zero.
    const double n = std::max(1.0, f["games"].get<double>());
    // Each share is rounded by itself, so they need not add up to 100: three games with three
    // different ends show 33% each.
    for (const auto& [reason, count] : f["ends"].items())
        ends += (ends.empty() ? "" : ", ") + reason + " " +
                Fixed(100.0 * count.get<double>() / n, 0) + "%";
    const auto& b = f["bombsPerGame"];
    const auto& s = f["secondsPerGame"];
    return "| " + mode + " | " + bot + " | " + f["games"].dump() + " | " +
           Fixed(f["score"]["mean"].get<double>(), 0) + " | " + f["score"]["median"].dump() +
           " | " + f["score"]["p90"].dump() + " | " + Fixed(f["drops"]["mean"].get<double>(), 1) +
           " | " + f["drops"]["median"].dump() + " | " +
           Fixed(f["multiLineClearsPerGame"].get<double>(), 2) + " | " + ends + " | " +
           Fixed(f["gemsPerGame"]["gifts"].get<double>(), 1) + " | " +
           Fixed(f["gemsPerGame"]["lines"].get<double>(), 1) + " | " +
           Fixed(b["placed"].get<double>(), 1) + " / " + Fixed(b["cleared"].get<double>(), 1) +
           " / " + Fixed(b["exploded"].get<double>(), 2) + " | " +
           Fixed(s["added"].get<double>(), 0) + " / " + Fixed(s["askedByClears"].get<double>(), 0) +
           " |";
}

}  // namespace Tessera::Sim
