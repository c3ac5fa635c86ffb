#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/LocalDateTime.h"

namespace Tessera {

/// The day's challenge as the profile keeps it: one Classic game per local calendar day, dealt
/// from the date, so every player gets the same pieces on the same day.
///
/// A day is the number yyyymmdd of the device's local date (as the daily reward counts days).
/// The store keeps each finished day's score, the latest day a challenge was started (so a
/// clock set back cannot open an earlier day again), the day of a challenge game in progress,
/// and the number of challenges finished.
class DailyChallenge {
public:
    /// Prefix of a finished day's score ("dailyChallenge_20270102").
    static constexpr const char* kDayKeyPrefix = "dailyChallenge_";
    /// The latest day a challenge was started.
    static constexpr const char* kLastDayKey = "dailyChallengeLastDay";
    /// The day of the challenge game stored now (absent when none is in progress).
    static constexpr const char* kGameDayKey = "dailyChallengeGameDay";
    /// Challenges finished over the life of the installation.
    static constexpr const char* kPlayedKey = "dailyChallengesPlayed";
    /// The first day a challenge was started (the calendar turns back to its month).
    static constexpr const char* kFirstDayKey = "dailyChallengeFirstDay";

    enum class State {
        /// Today's challenge can be started.
        Open,
        /// A challenge game is stored; it continues (whatever day it was dealt on).
        Continue,
        /// Today's challenge has been played.
        Finished,
        /// The clock shows a day before the latest challenge started: nothing opens until it
        /// catches up.
        ClockBack,
    };

    /// The day of a local date-time.
    static int DayOf(const Engine::LocalDateTime& moment);
    /// Today by the device's clock.
    static int Today();
    /// The day `days` after (or before, when negative) `day`.
    static int AddDays(int day, int days);
    static int Year(int day) { return day / 10000; }
    static int Month(int day) { return day / 100 % 100; }
    static int DayOfMonth(int day) { return day % 100; }
    /// Days in the month of `day`.
    static int DaysInMonth(int day);
    /// 0 for a Monday to 6 for a Sunday.
    static int WeekdayOf(int day);
    /// The random seed a challenge of `day` is dealt from (the same on every device).
    static std::uint64_t SeedOf(int day) { return static_cast<std::uint64_t>(day); }

    /// What today's entry offers.
    static State StateOn(int today);
    /// A fresh challenge of `day` starts: it is the game in progress, and no earlier day may
    /// open again.
    static void Start(int day);
    /// The first day a challenge was started, or 0 before the first.
    static int FirstDay();
    /// The day of the stored challenge game, or 0 when none is in progress.
    static int GameInProgress();
    /// The challenge of `day` has ended with `score`: the day keeps its best, the count of
    /// challenges played grows, and no game is in progress any more.
    static void Finish(int day, int score);
    /// The score of a finished day, or -1 for a day not played.
    static int ScoreOf(int day);
    /// Days in a row with a finished challenge, ending today, or yesterday while today's is
    /// still to play.
    static int Streak(int today);
    static int Played();

    /// The text a finished challenge is shared as: the title line (the date in it), the score
    /// line, then one line of the board per row, `filled` for an occupied cell, `empty` for a
    /// free one (rows as the state dump writes them: '.' free, anything else occupied).
    static std::string ShareText(const std::string& titleLine, const std::string& scoreLine,
                                 const std::vector<std::string>& boardRows,
                                 const std::string& filled, const std::string& empty);

private:
    static std::string DayKey(int day);
};

}  // namespace Tessera
