#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace Tessera::Sim {

struct RunResult {
    /// The games in index order.
    std::vector<GameRecord> games;
    /// Empty when every game was played.
    std::string error;
};

/// Plays the run's games. With more than one job the games are dealt round-robin to worker
/// processes: the engine's class-level state (single instances, events, the pointer, the random
/// source) is one per process, so a process per job gives each its own world. Every game
/// depends only on its own seed, so the records are the same for any number of jobs.
/// `progress` is called with the number of finished games.
RunResult RunGames(const SimOptions& options, const std::function<void(int)>& progress);

/// The setup of game `index` of the run.
GameSetup SetupOf(const SimOptions& options, int index);

}  // namespace Tessera::Sim
