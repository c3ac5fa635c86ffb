#include "platform/ForkPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

namespace Engine {
namespace {

ForkPool::Result RunOne(const ForkPool::Task& task, int index) {
    try {
        return task(index);
    } catch (const std::exception& e) {
        return {false, e.what()};
    } catch (...) {
        return {false, "task " + std::to_string(index) + " threw"};
    }
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A worker: runs its share of the tasks and sends each result as "index ok size\n" and the
// text of that size. Never returns into the caller's code.
[[noreturn]] void Work(const ForkPool::Task& task, int count, int jobs, int job, int fd) {
    int status = 0;
    for (int i = job; i < count; i += jobs) {
        const ForkPool::Result r = RunOne(task, i);
        char head[64];
        const int n =
            std::snprintf(head, sizeof head, "%d %d %zu\n", i, r.ok ? 1 : 0, r.text.size());
        if (!WriteAll(fd, head, static_cast<std::size_t>(n)) ||
            !WriteAll(fd, r.text.data(), r.text.size()) || !r.ok) {
            status = 1;
            break;
        }
    }
    ::close(fd);
    std::fflush(nullptr);
    ::_exit(status);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
    std::string stopped;  // why the worker ended badly, if it did
};

// Takes every whole record off the front of the worker's buffer.
void TakeRecords(Worker& w, std::vector<std::optional<ForkPool::Result>>& results,
                 const ForkPool::Arrived& arrived) {
    for (;;) {
        const std::size_t nl = w.buffer.find('\n');
        if (nl == std::string::npos)
            return;
        int index = -1;
        int ok = 0;
        std::size_t size = 0;
        if (std::sscanf(w.buffer.c_str(), "%d %d %zu", &index, &ok, &size) != 3 || index < 0 ||
            static_cast<std::size_t>(index) >= results.size()) {
            w.stopped = "a worker sent a record that does not read";
            w.buffer.clear();
            return;
        }
        if (w.buffer.size() - nl - 1 < size)
            return;
        ForkPool::Result r{ok != 0, w.buffer.substr(nl + 1, size)};
        w.buffer.erase(0, nl + 1 + size);
        if (arrived)
            arrived(index, r);
        results[static_cast<std::size_t>(index)] = std::move(r);
    }
}

std::string Describe(int status) {
    if (WIFSIGNALED(status))
        return std::string("a worker was killed by signal ") + std::to_string(WTERMSIG(status)) +
               " (" + strsignal(WTERMSIG(status)) + ")";
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "a worker exited with status " + std::to_string(WEXITSTATUS(status));
    return {};
}

ForkPool::Outcome Finish(int count, std::vector<std::optional<ForkPool::Result>>& results,
                         const std::vector<std::string>& whyMissing) {
    ForkPool::Outcome out;
    out.results.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i]) {
            out.results[i] = std::move(*results[i]);
        } else {
            const std::string& why = whyMissing[i];
            out.results[i] = {false, "task " + std::to_string(i) + " did not report" +
                                         (why.empty() ? std::string() : ": " + why)};
        }
        if (!out.results[i].ok && out.error.empty())
            out.error = out.results[i].text;
    }
    return out;
}

}  // namespace

ForkPool::Outcome ForkPool::Run(int count, int jobs, const Task& task, const Arrived& arrived) {
    count = std::max(count, 0);
    jobs = std::clamp(jobs, 1, std::max(1, count));
    std::vector<std::optional<Result>> results(static_cast<std::size_t>(count));
    std::vector<std::string> whyMissing(static_cast<std::size_t>(count));

    if (jobs == 1) {
        for (int i = 0; i < count; ++i) {
            Result r = RunOne(task, i);
            if (arrived)
                arrived(i, r);
            const bool ok = r.ok;
            results[static_cast<std::size_t>(i)] = std::move(r);
            if (!ok) {
                for (int k = i + 1; k < count; ++k)
                    whyMissing[static_cast<std::size_t>(k)] = "an earlier task failed";
                break;
            }
        }
        return Finish(count, results, whyMissing);
    }

    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    std::string startError;
    // Buffered output would be written once more by every child.
    std::fflush(nullptr);
    for (int j = 0; j < jobs; ++j) {
        int fds[2];
        if (::pipe(fds) != 0) {
            startError = std::string("cannot start a worker (pipe): ") + std::strerror(errno);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            for (int k = 0; k < j; ++k)
                ::close(workers[static_cast<std::size_t>(k)].fd);
            Work(task, count, jobs, j, fds[1]);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            startError = std::string("cannot start a worker (fork): ") + std::strerror(errno);
            break;
        }
        workers[static_cast<std::size_t>(j)].pid = pid;
        workers[static_cast<std::size_t>(j)].fd = fds[0];
    }

    std::vector<pollfd> polls;
    std::vector<Worker*> polled;
    for (;;) {
        polls.clear();
        polled.clear();
        for (Worker& w : workers) {
            if (w.fd >= 0) {
                polls.push_back({w.fd, POLLIN, 0});
                polled.push_back(&w);
            }
        }
        if (polls.empty())
            break;
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            startError = std::string("cannot wait for the workers: ") + std::strerror(errno);
            for (Worker* w : polled) {
                ::close(w->fd);
                w->fd = -1;
            }
            break;
        }
        for (std::size_t p = 0; p < polls.size(); ++p) {
            if (polls[p].revents == 0)
                continue;
            Worker& w = *polled[p];
            char chunk[65536];
            const ssize_t n = ::read(w.fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            w.buffer.append(chunk, static_cast<std::size_t>(n));
            TakeRecords(w, results, arrived);
        }
    }

    for (int j = 0; j < jobs; ++j) {
        Worker& w = workers[static_cast<std::size_t>(j)];
        std::string why = startError.empty() ? std::string() : startError;
        if (w.pid > 0) {
            int status = 0;
            pid_t got = 0;
            while ((got = ::waitpid(w.pid, &status, 0)) < 0 && errno == EINTR) {
            }
            if (got < 0)
                why = std::string("cannot wait for a worker: ") + std::strerror(errno);
            else if (const std::string bad = Describe(status); !bad.empty())
                why = bad;
        }
        if (!w.stopped.empty())
            why = w.stopped;
        for (int i = j; i < count; i += jobs)
            whyMissing[static_cast<std::size_t>(i)] = why;
    }
    return Finish(count, results, whyMissing);
}

}  // namespace Engine
