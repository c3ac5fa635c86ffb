/*
 * Runs real processes through RunHeadless, which starts the game, and Launch, which starts a given
 * program under a time limit. The status, timedOut and output of the result together tell a normal
 * exit from a kill and from a failed start.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "support/Launcher.h"
#include "support/TempFolder.h"

// The launcher the executable tests run the game through.

TEST(Launcher, ArgumentsReachTheProgramAsTheyStandAndItsStatusAndOutputComeBack) {
    TempFolder folder;
    // Everything a shell would read: a quote, a space, a variable, a redirection.
    const std::string script = (folder.Path() / "it's a \"plan\" $HOME > x;.json").string();
    // The script file is never created, so the complaint with the exact path shows that the name
    // arrived unaltered.
    const RunResult r = RunHeadless({"--script", script});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_FALSE(r.timedOut);
    EXPECT_NE(r.output.find("cannot read the script " + script), std::string::npos) << r.output;
}

TEST(Launcher, AProgramPastItsTimeIsKilledAndOneThatCannotStartSaysSo) {
    const auto start = std::chrono::steady_clock::now();
    const RunResult slow = Launch({"sleep", "30"}, std::chrono::milliseconds(200));
    EXPECT_TRUE(slow.timedOut);
    EXPECT_EQ(slow.status, -1);
    // The sleep would last 30 seconds, so ending within 10 means it was killed, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    const RunResult missing = Launch({"/nonexistent/quadrix-none"});
    // A killed program also gives -1; timedOut tells the two apart.
    EXPECT_EQ(missing.status, -1);
    EXPECT_FALSE(missing.timedOut);
    EXPECT_NE(missing.output.find("cannot start /nonexistent/quadrix-none"), std::string::npos)
        << missing.output;

    const RunResult quick = Launch({"true"}, std::chrono::seconds(30));
    EXPECT_EQ(quick.status, 0) << quick.output;
    EXPECT_FALSE(quick.timedOut);
}
