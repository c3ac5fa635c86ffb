/*
 * Converts between tick counts and calendar fields. A getter shifts the UTC instant to local
 * ticks, splits them by floored division into a day number and the ticks within that day, and
 * derives its field from one of the two. FromCivil runs the other way and takes the offset off
 * last, so the stored instant is UTC.
 */
#include "platform/LocalDateTime.h"

#include <cstdio>

namespace Engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (civil-from-days arithmetic on
// 400-year eras, valid for every year in range).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the year's end. 0001-01-01 becomes year 0,
    // day 306, which gives 306 - 719468 + 719162 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; 719468 between 0000-03-01 and then.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days so far and keep an era's last day in year 399:
    // (146096 - 100 + 4 - 1) / 365 = 399, where a bare division gives 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), m, d};
}

// C++ division cuts towards zero and would put a local time just before 0001-01-01 on day 0. Here
// -1 tick gives day -1, so TicksOfDay is never negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t LocalDay(const LocalDateTime& t) {
    return FloorDiv(t.LocalTicks(), LocalDateTime::kTicksPerDay);
}

std::int64_t TicksOfDay(const LocalDateTime& t) {
    return t.LocalTicks() - LocalDay(t) * LocalDateTime::kTicksPerDay;
}

}  // namespace

LocalDateTime LocalDateTime::FromCivil(int year, int month, int day, int hour, int minute,
                                       int second, std::int32_t offsetSeconds) {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t local =
        days * kTicksPerDay +
        (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    return {local - static_cast<std::int64_t>(offsetSeconds) * kTicksPerSecond, offsetSeconds};
}

int LocalDateTime::Year() const {
    return CivilFromDays(LocalDay(*this)).year;
}
int LocalDateTime::Month() const {
    return static_cast<int>(CivilFromDays(LocalDay(*this)).month);
}
int LocalDateTime::Day() const {
    return static_cast<int>(CivilFromDays(LocalDay(*this)).day);
}

int LocalDateTime::DayOfYear() const {
    const std::int64_t day = LocalDay(*this);
    return static_cast<int>(day - DaysFromCivil(CivilFromDays(day).year, 1, 1)) + 1;
}

int LocalDateTime::Hour() const {
    return static_cast<int>(TicksOfDay(*this) / (3600 * kTicksPerSecond));
}
int LocalDateTime::Minute() const {
    return static_cast<int>(TicksOfDay(*this) / (60 * kTicksPerSecond) % 60);
}
int LocalDateTime::Second() const {
    return static_cast<int>(TicksOfDay(*this) / kTicksPerSecond % 60);
}

LocalDateTime LocalDateTime::Date() const {
    // At offset 3600, 23:30 UTC reads as 00:30 local, so this steps back to 23:00 UTC.
    return {utcTicks - TicksOfDay(*this), offsetSeconds};
}

std::int64_t LocalDateTime::DaysBetween(const LocalDateTime& from, const LocalDateTime& to) {
    // Counts calendar days, not 24-hour spans: 23:59 to 00:01 the next day is 1. Each side uses
    // its own offset.
    return LocalDay(to) - LocalDay(from);
}

std::string LocalDateTime::ToString() const {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    return text;
}

}  // namespace Engine
