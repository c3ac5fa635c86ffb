#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tessera::Sim {

/// One bound of the balance: a figure of a run's JSON (or the ratio of two) held between
/// `min` and `max`. A figure is "RUN/JSON-POINTER", e.g. "Blast-greedy/figures/score/mean",
/// where RUN names the file RUN.json of the simulator.
struct BalanceBound {
    std::string name;
    std::string figure;
    /// When set, the bound is on figure / over.
    std::string over;
    std::optional<double> min;
    std::optional<double> max;
};

/// What one bound measured.
struct BoundResult {
    const BalanceBound* bound = nullptr;
    std::optional<double> value;  // none: a figure could not be read
    std::string problem;          // empty when the bound holds
};

/// Reads the bounds file: {"bounds": [{"name", "figure", "over"?, "min"?, "max"?}, ...]}.
/// Throws std::runtime_error naming the entry that does not read.
std::vector<BalanceBound> ReadBounds(const nlohmann::json& doc);

/// Checks every bound; `load` gives a run's JSON by name, or none when it is missing.
std::vector<BoundResult> CheckBounds(
    const std::vector<BalanceBound>& bounds,
    const std::function<std::optional<nlohmann::json>(const std::string&)>& load);

/// "ok   name: value (bound)" or "FAIL name: value, wanted ..." per result.
std::string FormatResult(const BoundResult& result);

}  // namespace Tessera::Sim
