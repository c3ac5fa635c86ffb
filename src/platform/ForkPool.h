#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Runs numbered tasks over forked worker processes. Every piece of the engine's class-level
/// state (single instances, events, the pointer, the random source) is one per process, so a
/// process per worker gives each task list a world of its own: worker k runs tasks k, k + jobs,
/// k + 2 jobs ... in order, and sends each result back over a pipe as it finishes.
class ForkPool {
public:
    /// What one task sends back: its text, or the reason it failed. A failed task stops its
    /// worker (the tasks after it in that worker are not run).
    struct Result {
        bool ok = false;
        std::string text;
    };
    using Task = std::function<Result(int index)>;
    /// Called in the calling process as each result arrives (in the order they finish).
    using Arrived = std::function<void(int index, const Result& result)>;

    struct Outcome {
        /// One per task, in task order; a task that never reported is not ok and says why.
        std::vector<Result> results;
        /// Empty when every task ran and reported ok; else the first reason (a failed task,
        /// a worker that crashed or exited non-zero, a worker that could not start).
        std::string error;
    };

    /// Runs `count` tasks over `jobs` processes (at most one per task). With one job the
    /// tasks run in this process, one after another, stopping at the first failure. An
    /// exception out of a task fails it with its message.
    static Outcome Run(int count, int jobs, const Task& task, const Arrived& arrived = {});
};

}  // namespace Engine
