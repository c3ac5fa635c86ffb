#include "sim/BalanceCheck.h"

#include <cstdio>
#include <map>
#include <stdexcept>

namespace Tessera::Sim {
namespace {

std::string Number(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3g", v);
    return buffer;
}

// "RUN/pointer" read from the run's JSON; the reason in `why` when it cannot be.
std::optional<double> Read(
    const std::string& figure,
    const std::function<std::optional<nlohmann::json>(const std::string&)>& load,
    std::map<std::string, std::optional<nlohmann::json>>& cache, std::string& why) {
    const auto slash = figure.find('/');
    if (slash == std::string::npos || slash == 0) {
        why = "\"" + figure + "\" does not name a run";
        return std::nullopt;
    }
    const std::string run = figure.substr(0, slash);
    auto it = cache.find(run);
    if (it == cache.end())
        it = cache.emplace(run, load(run)).first;
    if (!it->second) {
        why = "no results of the run " + run;
        return std::nullopt;
    }
    try {
        const nlohmann::json& value =
            it->second->at(nlohmann::json::json_pointer(figure.substr(slash)));
        if (!value.is_number()) {
            why = figure + " is not a number";
            return std::nullopt;
        }
        return value.get<double>();
    } catch (const nlohmann::json::exception&) {
        why = figure + " is not in the results";
        return std::nullopt;
    }
}

}  // namespace

std::vector<BalanceBound> ReadBounds(const nlohmann::json& doc) {
    std::vector<BalanceBound> out;
    if (!doc.contains("bounds") || !doc["bounds"].is_array())
        throw std::runtime_error("the file holds no \"bounds\" array");
    for (std::size_t i = 0; i < doc["bounds"].size(); ++i) {
        const nlohmann::json& e = doc["bounds"][i];
        const std::string where = "bounds[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("figure") || !e["figure"].is_string())
            throw std::runtime_error(where + ": no \"figure\"");
        BalanceBound b;
        b.figure = e["figure"].get<std::string>();
        b.name = e.value("name", b.figure);
        b.over = e.value("over", std::string());
        for (const char* key : {"min", "max"}) {
            if (!e.contains(key))
                continue;
            if (!e[key].is_number())
                throw std::runtime_error(where + ": \"" + key + "\" is not a number");
            (std::string(key) == "min" ? b.min : b.max) = e[key].get<double>();
        }
        if (!b.min && !b.max)
            throw std::runtime_error(where + ": neither \"min\" nor \"max\"");
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<BoundResult> CheckBounds(
    const std::vector<BalanceBound>& bounds,
    const std::function<std::optional<nlohmann::json>(const std::string&)>& load) {
    std::map<std::string, std::optional<nlohmann::json>> cache;
    std::vector<BoundResult> out;
    for (const BalanceBound& b : bounds) {
        BoundResult r;
        r.bound = &b;
        std::string why;
        std::optional<double> value = Read(b.figure, load, cache, why);
        if (value && !b.over.empty()) {
            const std::optional<double> over = Read(b.over, load, cache, why);
            if (!over)
                value.reset();
            else if (*over == 0.0) {
                value.reset();
                why = b.over + " is 0";
            } else {
                *value /= *over;
            }
        }
        r.value = value;
        if (!value)
            r.problem = why;
        else if (b.min && *value < *b.min)
            r.problem = Number(*value) + " is below " + Number(*b.min);
        else if (b.max && *value > *b.max)
            r.problem = Number(*value) + " is above " + Number(*b.max);
        out.push_back(std::move(r));
    }
    return out;
}

std::string FormatResult(const BoundResult& r) {
    const BalanceBound& b = *r.bound;
    std::string range = b.min && b.max ? Number(*b.min) + " to " + Number(*b.max)
                        : b.min        ? "at least " + Number(*b.min)
                                       : "at most " + Number(*b.max);
    std::string figure = b.over.empty() ? b.figure : b.figure + " / " + b.over;
    if (r.problem.empty())
        return "ok    " + b.name + ": " + Number(*r.value) + " (" + range + "; " + figure + ")";
    return "FAIL  " + b.name + ": " + r.problem + " (wanted " + range + "; " + figure + ")";
}

}  // namespace Tessera::Sim
