// quadrix-balance-check: holds the simulator's results against the balance bounds, so that a
// designer who changes the content sees which figure a change broke.
//   quadrix-balance-check BOUNDS.json RESULTS-FOLDER
// RESULTS-FOLDER holds the files quadrix-sim --json wrote, one RUN.json per run the bounds name.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "sim/BalanceCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quadrix-balance-check BOUNDS.json RESULTS-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::vector<Tessera::Sim::BalanceBound> bounds;
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::cerr << "quadrix-balance-check: cannot read " << argv[1] << "\n";
            return 1;
        }
        bounds = Tessera::Sim::ReadBounds(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        std::cerr << "quadrix-balance-check: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    const auto load = [&](const std::string& run) -> std::optional<nlohmann::json> {
        std::ifstream in(folder / (run + ".json"), std::ios::binary);
        if (!in)
            return std::nullopt;
        try {
            return nlohmann::json::parse(in);
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    };
    int failed = 0;
    for (const auto& result : Tessera::Sim::CheckBounds(bounds, load)) {
        std::cout << Tessera::Sim::FormatResult(result) << "\n";
        failed += result.problem.empty() ? 0 : 1;
    }
    if (failed > 0)
        std::cout << failed << " of " << bounds.size() << " bounds broken\n";
    return failed > 0 ? 1 : 0;
}
