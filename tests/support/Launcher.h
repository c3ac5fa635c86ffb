#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What a program run by the launcher did.
struct RunResult {
    /// The exit status; -1 when the program could not start, was killed or ran out of time.
    int status = -1;
    bool timedOut = false;
    /// Standard output and standard error together, in the order written.
    std::string output;
};

// Runs the program named by argv[0] (looked up on PATH when it has no slash) with the rest of
// argv as its arguments, exactly as given: no shell reads them, so spaces, quotes and the like
// in paths need no escaping. With a timeout, a program still running then is killed.
RunResult Launch(const std::vector<std::string>& argv,
                 std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// The game built beside the tests, run headless with the arguments. A run that hangs is killed
// well before the test program's own time limit, so the failure names it.
RunResult RunHeadless(std::vector<std::string> args,
                      std::chrono::milliseconds timeout = std::chrono::minutes(3));
