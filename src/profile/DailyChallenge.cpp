#include "profile/DailyChallenge.h"

#include <algorithm>

#include "platform/Device.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"

namespace Tessera {

namespace {

// Noon keeps a day's moment clear of any offset when whole days are added to it.
Engine::LocalDateTime NoonOf(int day) {
    return Engine::LocalDateTime::FromCivil(DailyChallenge::Year(day), DailyChallenge::Month(day),
                                            DailyChallenge::DayOfMonth(day), 12);
}

// Longer than any streak a player can have reached.
constexpr int kMaxStreakDays = 100 * 366;

}  // namespace

int DailyChallenge::DayOf(const Engine::LocalDateTime& moment) {
    return moment.Year() * 10000 + moment.Month() * 100 + moment.Day();
}

int DailyChallenge::Today() {
    return DayOf(Engine::GetDevice().Now());
}

int DailyChallenge::AddDays(int day, int days) {
    const Engine::LocalDateTime noon = NoonOf(day);
    return DayOf(Engine::LocalDateTime::FromUtcTicks(
        noon.utcTicks + static_cast<std::int64_t>(days) * Engine::LocalDateTime::kTicksPerDay, 0));
}

int DailyChallenge::DaysInMonth(int day) {
    const int nextFirst = Month(day) == 12 ? (Year(day) + 1) * 10000 + 101
                                           : Year(day) * 10000 + (Month(day) + 1) * 100 + 1;
    return DayOfMonth(AddDays(nextFirst, -1));
}

int DailyChallenge::WeekdayOf(int day) {
    // 0001-01-01 of the proleptic Gregorian calendar was a Monday.
    const std::int64_t days =
        Engine::LocalDateTime::FromCivil(Year(day), Month(day), DayOfMonth(day)).utcTicks /
        Engine::LocalDateTime::kTicksPerDay;
    return static_cast<int>(days % 7);
}

std::string DailyChallenge::DayKey(int day) {
    return std::string(kDayKeyPrefix) + std::to_string(day);
}

DailyChallenge::State DailyChallenge::StateOn(int today) {
    Engine::PreferenceStore& store = Engine::Preferences();
    if (store.HasKey(kGameDayKey))
        return State::Continue;
    if (store.HasKey(DayKey(today)))
        return State::Finished;
    if (store.GetInt(kLastDayKey, 0) > today)
        return State::ClockBack;
    return State::Open;
}

void DailyChallenge::Start(int day) {
    Engine::PreferenceStore& store = Engine::Preferences();
    store.WriteTogether([&] {
        store.SetInt(kLastDayKey, std::max(store.GetInt(kLastDayKey, 0), day));
        store.SetInt(kGameDayKey, day);
        if (!store.HasKey(kFirstDayKey))
            store.SetInt(kFirstDayKey, day);
    });
}

int DailyChallenge::FirstDay() {
    return Engine::Preferences().GetInt(kFirstDayKey, 0);
}

int DailyChallenge::GameInProgress() {
    return Engine::Preferences().GetInt(kGameDayKey, 0);
}

void DailyChallenge::Finish(int day, int score) {
    Engine::PreferenceStore& store = Engine::Preferences();
    store.WriteTogether([&] {
        store.SetInt(DayKey(day), std::max(ScoreOf(day), std::max(0, score)));
        store.SetInt(kPlayedKey, Engine::AddSaturated(Played(), 1));
        store.SetInt(kLastDayKey, std::max(store.GetInt(kLastDayKey, 0), day));
        store.DeleteKey(kGameDayKey);
    });
}

int DailyChallenge::ScoreOf(int day) {
    Engine::PreferenceStore& store = Engine::Preferences();
    const std::string key = DayKey(day);
    return store.HasKey(key) ? store.GetInt(key, 0) : -1;
}

int DailyChallenge::Streak(int today) {
    int day = ScoreOf(today) >= 0 ? today : AddDays(today, -1);
    int streak = 0;
    while (streak < kMaxStreakDays && ScoreOf(day) >= 0) {
        ++streak;
        day = AddDays(day, -1);
    }
    return streak;
}

int DailyChallenge::Played() {
    return Engine::Preferences().GetInt(kPlayedKey, 0);
}

std::string DailyChallenge::ShareText(const std::string& titleLine, const std::string& scoreLine,
                                      const std::vector<std::string>& boardRows,
                                      const std::string& filled, const std::string& empty) {
    std::string out = titleLine + "\n" + scoreLine + "\n";
    for (const std::string& row : boardRows) {
        for (char cell : row)
            out += cell == '.' ? empty : filled;
        out += "\n";
    }
    return out;
}

}  // namespace Tessera
