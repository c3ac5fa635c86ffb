#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/ForkPool.h"

using Engine::ForkPool;

namespace {

ForkPool::Result Square(int i) {
    return {true, std::to_string(i * i)};
}

TEST(ForkPoolTest, ResultsComeBackInTaskOrderForAnyNumberOfJobs) {
    for (const int jobs : {1, 2, 3, 16}) {
        std::vector<int> arrivedOrder;
        const auto outcome = ForkPool::Run(
            7, jobs, Square,
            [&](int index, const ForkPool::Result&) { arrivedOrder.push_back(index); });
        ASSERT_TRUE(outcome.error.empty()) << jobs << ": " << outcome.error;
        ASSERT_EQ(outcome.results.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(outcome.results[i].ok);
            EXPECT_EQ(outcome.results[i].text, std::to_string(i * i)) << jobs << " jobs";
        }
        EXPECT_EQ(arrivedOrder.size(), 7u) << "each result is announced once";
    }
}

TEST(ForkPoolTest, LargeResultsTravelWhole) {
    // More than a pipe holds, from several workers at once.
    const auto outcome = ForkPool::Run(4, 4, [](int i) {
        return ForkPool::Result{true, std::string(300000 + i, static_cast<char>('a' + i))};
    });
    ASSERT_TRUE(outcome.error.empty()) << outcome.error;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(outcome.results[i].text, std::string(300000 + i, static_cast<char>('a' + i)));
}

// Each way a worker's task can go wrong is reported for that task, and the others still count.
TEST(ForkPoolTest, AFailureACrashAndAnExitAreReported) {
    struct Case {
        const char* what;
        ForkPool::Task task;
        const char* said;
    };
    const Case cases[] = {
        {"a failed task",
         [](int i) {
             return ForkPool::Result{i != 2, "no room"};
         },
         "no room"},
        {"a thrown task",
         [](int i) -> ForkPool::Result {
             if (i == 2)
                 throw std::runtime_error("bad assets");
             return {true, ""};
         },
         "bad assets"},
        {"a crash",
         [](int i) -> ForkPool::Result {
             if (i == 2)
                 ::kill(::getpid(), SIGKILL);
             return {true, ""};
         },
         "signal"},
        {"an exit",
         [](int i) -> ForkPool::Result {
             if (i == 2)
                 ::_exit(3);
             return {true, ""};
         },
         "status 3"},
    };
    for (const Case& c : cases) {
        const auto outcome = ForkPool::Run(6, 2, c.task);
        EXPECT_NE(outcome.error.find(c.said), std::string::npos) << c.what << ": " << outcome.error;
        EXPECT_FALSE(outcome.results[2].ok) << c.what;
        EXPECT_NE(outcome.results[2].text.find(c.said), std::string::npos) << c.what;
        EXPECT_FALSE(outcome.results[4].ok) << c.what << ": the rest of that worker's share";
        for (const int other : {0, 1, 3, 5})
            EXPECT_TRUE(outcome.results[other].ok) << c.what << ", task " << other;
    }
    // In one process the run stops at the failure.
    const auto alone = ForkPool::Run(4, 1, cases[0].task);
    EXPECT_EQ(alone.error, "no room");
    EXPECT_TRUE(alone.results[1].ok);
    EXPECT_FALSE(alone.results[3].ok);
}

void Ignore(int) {}

TEST(ForkPoolTest, SignalsWhileWaitingLoseNothing) {
    // A timer interrupts the waiting process every millisecond, without restarting calls.
    struct sigaction action {};
    action.sa_handler = Ignore;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGALRM, &action, &before), 0);
    itimerval every{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every, nullptr);
    const auto outcome = ForkPool::Run(6, 3, [](int i) {
        usleep(20000);
        return Square(i);
    });
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &before, nullptr);
    ASSERT_TRUE(outcome.error.empty()) << outcome.error;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(outcome.results[i].text, std::to_string(i * i));
}

}  // namespace
