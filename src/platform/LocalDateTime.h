#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A moment as the device's clock shows it: the UTC instant and the UTC offset of the local
/// reading. Ticks are 100 ns counted from 0001-01-01 00:00 of the proleptic Gregorian
/// calendar, so years 1 to 9999 are covered (dates before 1970 and after 2038 included).
struct LocalDateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01 00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t utcTicks = 0;
    std::int32_t offsetSeconds = 0;

    /// The local wall-clock time in ticks.
    std::int64_t LocalTicks() const { return utcTicks + offsetSeconds * kTicksPerSecond; }

    /// The local calendar time given by its parts (month 1-12, day 1-31).
    static LocalDateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0, std::int32_t offsetSeconds = 0);
    static LocalDateTime FromUtcTicks(std::int64_t utcTicks, std::int32_t offsetSeconds) {
        return {utcTicks, offsetSeconds};
    }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for the 1st of January.
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// Local midnight of the same calendar day.
    LocalDateTime Date() const;
    /// Seconds from `earlier` to this moment (by the instants; negative when earlier is later).
    double SecondsSince(const LocalDateTime& earlier) const {
        return static_cast<double>(utcTicks - earlier.utcTicks) / kTicksPerSecond;
    }
    /// Whole local calendar days from the date of `from` to the date of `to`.
    static std::int64_t DaysBetween(const LocalDateTime& from, const LocalDateTime& to);

    /// "yyyy-MM-dd HH:mm:ss" in local time (for logs and test messages).
    std::string ToString() const;

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace Engine
