/*
 * Plays the games of a run, either one after another in this process or spread over forked
 * workers, and returns them in index order. RunGames chooses the way; with workers, each plays a
 * fixed share and sends one JSON line per game through its own pipe, and the parent reads the
 * pipes until they close. SetupOf derives a game's setup from the options and its index alone, so
 * both ways play with the same settings. Problems are reported in RunResult::error, which may come
 * with some games left at their defaults.
 */
#include "sim/SimRunner.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>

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

// Puts the game in the slot of its index, so out.games must already have its full size.
void Store(RunResult& out, const nlohmann::ordered_json& row) {
    const int index = row.at("game").get<int>();
    GameRecord record = GameRecord::FromJson(row);
    if (row.contains("script"))
        record.script = row["script"];
    out.games[static_cast<std::size_t>(index)] = std::move(record);
}

// A write to a pipe may take part of the text or be interrupted by a signal; the loop continues
// from where it got to. False means the rest could not be written.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker: plays games job, job + jobs, ... and writes one JSON line per game.
[[noreturn]] void Work(const SimOptions& options, int job, int fd) {
    int status = 0;
    try {
        // With 3 jobs and 10 games, job 1 plays games 1, 4 and 7.
        for (int i = job; i < options.games; i += options.jobs) {
            // dump() escapes line breaks inside strings, so the added one marks the end of the
            // game for the reader.
            const std::string line = Row(i, PlayGame(SetupOf(options, i))).dump() + "\n";
            if (!WriteAll(fd, line)) {
                status = 3;
                break;
            }
        }
    } catch (const std::exception& e) {
        WriteAll(fd, nlohmann::ordered_json{{"error", e.what()}}.dump() + "\n");
        status = 1;
    }
    ::close(fd);
    ::_exit(status);
}

RunResult RunInProcess(const SimOptions& options, const std::function<void(int)>& progress) {
    RunResult out;
    out.games.resize(static_cast<std::size_t>(options.games));
    try {
        for (int i = 0; i < options.games; ++i) {
            out.games[static_cast<std::size_t>(i)] = PlayGame(SetupOf(options, i));
            progress(i + 1);
        }
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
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
    // More workers than games would have nothing to play, so 8 jobs for 3 games become 3.
    const int jobs = std::min(options.jobs, options.games);
    if (jobs <= 1)
        return RunInProcess(options, progress);

    RunResult out;
    out.games.resize(static_cast<std::size_t>(options.games));
    struct Worker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    SimOptions shared = options;
    // Workers use jobs as their stride, so it must equal the number really started; a stride of 8
    // with 3 workers would leave out games.
    shared.jobs = jobs;
    // Output still buffered would be copied into each child and could be printed again from there.
    std::fflush(nullptr);
    for (int j = 0; j < jobs; ++j) {
        int fds[2];
        if (::pipe(fds) != 0) {
            out.error = "cannot start the workers (pipe)";
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            for (int k = 0; k < j; ++k)
                ::close(workers[static_cast<std::size_t>(k)].fd);
            Work(shared, j, fds[1]);
        }
        ::close(fds[1]);
        // The parent has closed its write end by now; while it stayed open, the read below would
        // never report the end of the pipe.
        if (pid < 0) {
            ::close(fds[0]);
            out.error = "cannot start the workers (fork)";
            break;
        }
        workers[static_cast<std::size_t>(j)] = {pid, fds[0], {}};
    }

    int finished = 0;
    std::vector<pollfd> polls;
    for (;;) {
        polls.clear();
        for (const Worker& w : workers)
            if (w.fd >= 0)
                polls.push_back({w.fd, POLLIN, 0});
        if (polls.empty())
            break;
        if (::poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR)
            break;
        for (Worker& w : workers) {
            if (w.fd < 0)
                continue;
            char chunk[65536];
            const ssize_t n = ::read(w.fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n == 0 || n < 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            // A chunk can end in the middle of a line or hold several; complete lines are taken
            // out and the rest waits for the next read.
            w.buffer.append(chunk, static_cast<std::size_t>(n));
            for (std::size_t nl = w.buffer.find('\n'); nl != std::string::npos;
                 nl = w.buffer.find('\n')) {
                const auto row =
                    nlohmann::ordered_json::parse(w.buffer.substr(0, nl), nullptr, false);
                w.buffer.erase(0, nl + 1);
                if (row.is_discarded() || !row.is_object()) {
                    out.error = "a worker sent a line that is not a game";
                } else if (row.contains("error")) {
                    out.error = row["error"].get<std::string>();
                } else {
                    Store(out, row);
                    progress(++finished);
                }
            }
        }
    }
    // Collects the children after the reading, since a worker blocked on a full pipe could not
    // exit. Slots whose worker never started keep pid -1 and are skipped.
    for (Worker& w : workers) {
        if (w.pid <= 0)
            continue;
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        // An error already recorded is kept, as it says more than the exit status.
        if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && out.error.empty())
            out.error = "a worker stopped before its games were played";
    }
    if (out.error.empty() && finished != options.games)
        out.error = "only " + std::to_string(finished) + " of " + std::to_string(options.games) +
                    " games came back";
    return out;
}

}  // namespace Tessera::Sim
