#include "sim/SimRunner.h"

#include <exception>
#include <string>

#include "platform/ForkPool.h"

namespace Tessera::Sim {
namespace {

// The index travels with the record because lines from different workers arrive in mixed order.
nlohmann::ordered_json Row(int index, const GameRecord& record) {
    nlohmann::ordered_json j = record.ToJson(true);
    j["game"] = index;
    if (!record.script.is_null())
        j["script"] = record.script;
    return j;
}

void Store(RunResult& out, int index, const nlohmann::ordered_json& row) {
    GameRecord record = GameRecord::FromJson(row);
    if (row.contains("script"))
        record.script = row["script"];
    out.games[static_cast<std::size_t>(index)] = std::move(record);
}

}  // namespace

GameSetup SetupOf(const SimOptions& options, int index) {
    GameSetup setup = options.setup;
    setup.seed = GameSeed(options.seed, index);
    // Recording is limited to game 0, the one whose script is written out.
    setup.recordScript = options.script.has_value() && index == 0;
    return setup;
}

RunResult RunGames(const SimOptions& options, const std::function<void(int)>& progress) {
    // A game's row travels as one line of JSON, and back into its record.
    const auto play = [&options](int index) {
        return Engine::ForkPool::Result{true, Row(index, PlayGame(SetupOf(options, index))).dump()};
    };
    RunResult out;
    out.games.resize(static_cast<std::size_t>(options.games));
    int finished = 0;
    const Engine::ForkPool::Outcome run = Engine::ForkPool::Run(
        options.games, options.jobs, play, [&](int index, const Engine::ForkPool::Result& r) {
            if (!r.ok)
                return;
            const auto row = nlohmann::ordered_json::parse(r.text, nullptr, false);
            try {
                Store(out, index, row);
            } catch (const std::exception& e) {
                if (out.error.empty())
                    out.error =
                        "game " + std::to_string(index) + " came back unreadable: " + e.what();
                return;
            }
            progress(++finished);
        });
    if (out.error.empty())
        out.error = run.error;
    return out;
}

}  // namespace Tessera::Sim
