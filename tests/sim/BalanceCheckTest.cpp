#include <gtest/gtest.h>

#include <fstream>

#include "sim/BalanceCheck.h"

namespace Tessera::Sim {
namespace {

// Two runs as quadrix-sim writes them, cut down to the figures the bounds read.
std::optional<nlohmann::json> Load(const std::string& run) {
    if (run == "Blast-greedy")
        return nlohmann::json::parse(
            R"({"figures": {"score": {"mean": 100}, "endsShare": {"BOMB_BLAST": 0.38}, "zero": 0}})");
    if (run == "Blast-lookahead")
        return nlohmann::json::parse(R"({"figures": {"score": {"mean": 176}}})");
    return std::nullopt;
}

TEST(BalanceCheck, EachBoundHoldsOrNamesTheFigureThatBrokeIt) {
    struct Case {
        const char* bound;
        const char* problem;  // empty: holds
    };
    const Case cases[] = {
        {R"({"figure": "Blast-greedy/figures/endsShare/BOMB_BLAST", "max": 0.5})", ""},
        {R"({"figure": "Blast-greedy/figures/endsShare/BOMB_BLAST", "max": 0.3})",
         "0.38 is above 0.3"},
        {R"({"figure": "Blast-greedy/figures/endsShare/BOMB_BLAST", "min": 0.4, "max": 0.7})",
         "0.38 is below 0.4"},
        {R"({"figure": "Blast-lookahead/figures/score/mean", "over": "Blast-greedy/figures/score/mean", "min": 1.5})",
         ""},
        {R"({"figure": "Blast-lookahead/figures/score/mean", "over": "Blast-greedy/figures/score/mean", "min": 1.8})",
         "1.76 is below 1.8"},
        {R"({"figure": "Blast-greedy/figures/score/mean", "over": "Blast-greedy/figures/zero", "min": 1})",
         "Blast-greedy/figures/zero is 0"},
        {R"({"figure": "Timed-greedy/figures/score/mean", "min": 1})",
         "no results of the run Timed-greedy"},
        {R"({"figure": "Blast-greedy/figures/lines/mean", "min": 1})",
         "Blast-greedy/figures/lines/mean is not in the results"},
    };
    for (const Case& c : cases) {
        const auto doc = nlohmann::json::parse(std::string(R"({"bounds": [)") + c.bound + "]}");
        const std::vector<BalanceBound> bounds = ReadBounds(doc);
        const std::vector<BoundResult> results = CheckBounds(bounds, Load);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].problem, c.problem) << c.bound;
        EXPECT_EQ(FormatResult(results[0]).rfind(results[0].problem.empty() ? "ok" : "FAIL", 0), 0u)
            << FormatResult(results[0]);
    }
}

TEST(BalanceCheck, ABoundThatDoesNotReadIsRefused) {
    for (const char* doc :
         {R"({})", R"({"bounds": [{"max": 1}]})", R"({"bounds": [{"figure": "A/x"}]})",
          R"({"bounds": [{"figure": "A/x", "min": "one"}]})"})
        EXPECT_THROW(ReadBounds(nlohmann::json::parse(doc)), std::runtime_error) << doc;
}

TEST(BalanceCheck, TheShippedBoundsRead) {
    std::ifstream in(QUADRIX_SOURCE_DIR "/docs/balance-bounds.json");
    ASSERT_TRUE(in);
    EXPECT_FALSE(ReadBounds(nlohmann::json::parse(in)).empty());
}

}  // namespace
}  // namespace Tessera::Sim
