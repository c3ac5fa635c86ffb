#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Harness.h"
#include "platform/PreferenceStore.h"
#include "profile/DailyChallenge.h"

namespace Tessera {
namespace {

TEST(DailyChallengeCalendar, DaysAcrossMonthsYearsAndLeapDays) {
    struct Case {
        int day;
        int add;
        int expected;
    };
    const Case cases[] = {
        {20270131, 1, 20270201},    {20271231, 1, 20280101},  {20280228, 1, 20280229},
        {20270228, 1, 20270301},    {20270301, -1, 20270228}, {20280101, -365, 20270101},
        {20290101, -366, 20280101},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyChallenge::AddDays(c.day, c.add), c.expected) << c.day << " + " << c.add;
    EXPECT_EQ(DailyChallenge::DaysInMonth(20270215), 28);
    EXPECT_EQ(DailyChallenge::DaysInMonth(20280203), 29);
    EXPECT_EQ(DailyChallenge::DaysInMonth(20271205), 31);
    EXPECT_EQ(DailyChallenge::DaysInMonth(20270430), 30);
    // The local date counts, not the UTC one.
    EXPECT_EQ(DailyChallenge::DayOf(Engine::LocalDateTime::FromCivil(2027, 1, 2, 0, 30, 0, 3600)),
              20270102);
    EXPECT_NE(DailyChallenge::SeedOf(20270102), DailyChallenge::SeedOf(20270103));
    EXPECT_EQ(DailyChallenge::WeekdayOf(20270104), 0);  // a Monday
    EXPECT_EQ(DailyChallenge::WeekdayOf(20270102), 5);
    EXPECT_EQ(DailyChallenge::WeekdayOf(20280229), 1);
}

TEST(DailyChallengeStreak, CountsTheDaysInARowUpToTodayOrYesterday) {
    Engine::Harness harness;
    // Played on the 28th to the 1st of March across the month's end, and once before a gap.
    for (int day : {20270225, 20270227, 20270228, 20270301})
        DailyChallenge::Finish(day, 10);
    struct Case {
        int today;
        int streak;
    };
    const Case cases[] = {
        {20270301, 3},  // today played
        {20270302, 3},  // today still to play: the streak is not broken yet
        {20270303, 0},  // a day missed
        {20270226, 1},  // yesterday's single day
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyChallenge::Streak(c.today), c.streak) << c.today;
    EXPECT_EQ(DailyChallenge::Played(), 4);
}

TEST(DailyChallengeStreak, ADayKeepsItsBestAndAnOldProfileHasNoDays) {
    Engine::Harness harness;
    EXPECT_EQ(DailyChallenge::ScoreOf(20270102), -1);
    EXPECT_EQ(DailyChallenge::Played(), 0);
    EXPECT_EQ(DailyChallenge::Streak(20270102), 0);
    EXPECT_EQ(DailyChallenge::StateOn(20270102), DailyChallenge::State::Open);
    DailyChallenge::Finish(20270102, 0);
    EXPECT_EQ(DailyChallenge::ScoreOf(20270102), 0);
    DailyChallenge::Finish(20270102, 500);
    DailyChallenge::Finish(20270102, 200);
    EXPECT_EQ(DailyChallenge::ScoreOf(20270102), 500);
}

TEST(DailyChallengeShare, DrawsOneLinePerRow) {
    EXPECT_EQ(DailyChallenge::ShareText("T", "S", {"#.", ".B"}, "X", "o"), "T\nS\nXo\noX\n");
}

}  // namespace
}  // namespace Tessera
