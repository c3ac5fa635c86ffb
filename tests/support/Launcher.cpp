#include "support/Launcher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left before the deadline, for poll(): -1 waits without limit.
int MillisecondsLeft(const std::optional<Clock::time_point>& deadline) {
    if (!deadline)
        return -1;
    // The cast drops fractions, so 0.4 ms left counts as 0 and the deadline is treated as reached.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

RunResult Launch(const std::vector<std::string>& argv,
                 std::optional<std::chrono::milliseconds> timeout) {
    RunResult result;
    if (argv.empty()) {
        result.output = "launch: no program named";
        return result;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.output = std::string("launch: no pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        result.output = "launch: cannot start " + argv[0] + ": " + std::strerror(spawned);
        return result;
    }

    std::optional<Clock::time_point> deadline;
    if (timeout)
        deadline = Clock::now() + *timeout;
    // Read until the program closes its output, then wait for its end; either may run out of
    // time. Reading all along keeps a full pipe from stalling a talkative program.
    bool open = true;
    while (open && !result.timedOut) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            result.timedOut = true;
            break;
        }
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            result.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            open = false;
    }
    close(pipeFds[0]);
    int raw = 0;
    // The end is waited for on a process descriptor rather than polled with sleeps, which
    // would add to every timed run (and make the bare yardstick look slower than it is).
    const int pidFd = deadline ? static_cast<int>(syscall(SYS_pidfd_open, pid, 0)) : -1;
    bool reaped = false;
    while (!result.timedOut) {
        if (pidFd >= 0) {
            pollfd p{pidFd, POLLIN, 0};
            const int ready = poll(&p, 1, MillisecondsLeft(deadline));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                result.timedOut = true;
                break;
            }
        }
        const pid_t done = waitpid(pid, &raw, deadline && pidFd < 0 ? WNOHANG : 0);
        if (done == pid) {
            reaped = true;
            break;
        }
        if (done < 0 && errno != EINTR)
            break;
        if (MillisecondsLeft(deadline) == 0)
            result.timedOut = true;
        else if (done == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (pidFd >= 0)
        close(pidFd);
    if (!reaped && !result.timedOut)
        return result;
    if (result.timedOut) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
        result.output +=
            "\nlaunch: " + argv[0] + " killed after " + std::to_string(timeout->count()) + " ms";
        return result;
    }
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

RunResult RunHeadless(std::vector<std::string> args, std::chrono::milliseconds timeout) {
    args.insert(args.begin(), {QUADRIX_BINARY_DIR "/quadrix", "--headless"});
    return Launch(args, timeout);
}
