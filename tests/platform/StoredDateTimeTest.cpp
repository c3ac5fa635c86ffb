/*
 * Checks calendar arithmetic on 100-nanosecond ticks and the text form used to store a moment.
 * LocalDateTime pairs a UTC tick count with an offset in seconds, and its calendar parts come from
 * the two added together. ToText writes the UTC instant with a marker bit and leaves the offset
 * out; FromText gets an offset from a supplied function or, without one, from the device. Many
 * dates are crossed with many offsets to show that the instant survives.
 */
#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/RecordingDevice.h"
#include "platform/StoredDateTime.h"

using Engine::LocalDateTime;
using Engine::StoredDateTime;

namespace {

// Ignores the instant it is asked about, so a test does not depend on the machine's time zone.
StoredDateTime::OffsetAt Fixed(std::int32_t seconds) {
    return [seconds](std::int64_t) { return seconds; };
}

}  // namespace

TEST(LocalDateTime, CalendarPartsAcrossCenturies) {
    struct Case {
        int y, mo, d, h, mi, s, dayOfYear;
    };
    // 2100 is no leap year, so 1 March is day 31 + 28 + 1 = 60; 1600 and 2000 are, so 29 February
    // is day 31 + 29 = 60.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1},           {1600, 2, 29, 23, 59, 59, 60},
        {1899, 12, 31, 12, 0, 0, 365},   {1969, 12, 31, 23, 59, 59, 365},
        {1970, 1, 1, 0, 0, 0, 1},        {2000, 2, 29, 6, 7, 8, 60},
        {2024, 12, 31, 1, 2, 3, 366},    {2027, 2, 5, 10, 0, 0, 36},
        {2038, 1, 19, 3, 14, 8, 19},     {2100, 3, 1, 0, 0, 0, 60},
        {9999, 12, 31, 23, 59, 59, 365},
    };
    for (const Case& c : cases) {
        // With 19800 the first case falls before tick 0 in UTC, and with -28800 the last one falls
        // past kMaxTicks; the local parts must come out the same regardless.
        for (std::int32_t offset : {0, 19800, -28800}) {
            const auto t = LocalDateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, offset);
            EXPECT_EQ(t.Year(), c.y);
            EXPECT_EQ(t.Month(), c.mo);
            EXPECT_EQ(t.Day(), c.d);
            EXPECT_EQ(t.Hour(), c.h);
            EXPECT_EQ(t.Minute(), c.mi);
            EXPECT_EQ(t.Second(), c.s);
            EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << t.ToString();
        }
    }
    EXPECT_EQ(LocalDateTime::FromCivil(1970, 1, 1).utcTicks, LocalDateTime::kUnixEpochTicks);
    // Exactly 2^31 seconds after the start of 1970, one more than a signed 32-bit count can hold.
    EXPECT_EQ(LocalDateTime::FromCivil(2038, 1, 19, 3, 14, 8).utcTicks, 642830804480000000);
    EXPECT_EQ(LocalDateTime::FromCivil(9999, 12, 31, 23, 59, 59).utcTicks + 9'999'999,
              LocalDateTime::kMaxTicks);
}

TEST(LocalDateTime, DatesAndDayCountsFollowTheLocalCalendar) {
    // 23:30 and 00:30 an hour apart in local time are on different calendar days.
    const auto late = LocalDateTime::FromCivil(2025, 2, 28, 23, 30, 0, 3600);
    const auto early = LocalDateTime::FromCivil(2025, 3, 1, 0, 30, 0, 3600);
    EXPECT_EQ(early.SecondsSince(late), 3600.0);
    EXPECT_EQ(LocalDateTime::DaysBetween(late, early), 1);
    EXPECT_EQ(LocalDateTime::DaysBetween(early, late), -1);
    EXPECT_EQ(late.Date(), LocalDateTime::FromCivil(2025, 2, 28, 0, 0, 0, 3600));
    // 80 * 365 = 29200 days plus the 20 leap days of 1960 through 2036.
    EXPECT_EQ(LocalDateTime::DaysBetween(LocalDateTime::FromCivil(1960, 1, 1),
                                         LocalDateTime::FromCivil(2040, 1, 1)),
              29220);
    EXPECT_EQ(LocalDateTime::FromCivil(1965, 6, 1, 12, 0, 0, 0).Date().ToString(),
              "1965-06-01 00:00:00");
}

TEST(StoredDateTime, TextIsTheLocalKindBinaryOfTheUtcInstant) {
    // 2000-01-01 00:00 UTC is 630822816000000000 ticks; bit 63 marks a local time.
    EXPECT_EQ(StoredDateTime::ToText(LocalDateTime::FromCivil(2000, 1, 1)), "-8592549220854775808");
    // The same instant seen from UTC+3 is written the same way.
    EXPECT_EQ(StoredDateTime::ToText(LocalDateTime::FromCivil(2000, 1, 1, 3, 0, 0, 10800)),
              "-8592549220854775808");
}

TEST(StoredDateTime, RoundTripsAcrossOffsetsBefore1970AndAfter2038) {
    const std::int32_t offsets[] = {0, 3600, -18000, 19800, 45900, -43200, 50400};
    // The first moment is noon and the last leaves two days to spare, so offsets from -12 to +14
    // hours keep the local times within years 1 to 9999.
    const LocalDateTime moments[] = {
        LocalDateTime::FromCivil(1, 1, 1, 12, 0, 0),
        LocalDateTime::FromCivil(1901, 12, 13, 20, 45, 52),
        LocalDateTime::FromCivil(1969, 7, 20, 20, 17, 40),
        LocalDateTime::FromCivil(2025, 3, 30, 1, 30, 0),
        LocalDateTime::FromCivil(2038, 1, 19, 3, 14, 8),
        LocalDateTime::FromCivil(2150, 6, 1, 0, 0, 1),
        LocalDateTime::FromCivil(9999, 12, 30, 0, 0, 0),
    };
    for (const LocalDateTime& base : moments) {
        for (std::int32_t written : offsets) {
            const LocalDateTime w{base.utcTicks + 1234567, written};  // sub-second ticks too
            const std::string text = StoredDateTime::ToText(w);
            ASSERT_EQ(text.front(), '-') << "bit 63 must be set: " << text;
            for (std::int32_t reading : offsets) {
                const auto r = StoredDateTime::FromText(text, Fixed(reading));
                ASSERT_TRUE(r.has_value()) << text;
                EXPECT_EQ(r->utcTicks, w.utcTicks) << text;
                EXPECT_EQ(r->offsetSeconds, reading);
                EXPECT_EQ(
                    r->LocalTicks() - w.LocalTicks(),
                    static_cast<std::int64_t>(reading - written) * LocalDateTime::kTicksPerSecond);
            }
        }
    }
    // Local midnight of year 1 east of Greenwich is an instant before year 1 in UTC.
    const LocalDateTime first = LocalDateTime::FromCivil(1, 1, 1, 0, 0, 0, 7200);
    // utcTicks is -72,000,000,000 here, 7200 s times 10,000,000 ticks, so the text must carry a
    // negative tick count beside the marker bit.
    EXPECT_EQ(StoredDateTime::FromText(StoredDateTime::ToText(first), Fixed(7200)), first);
}

TEST(StoredDateTime, ReadsWithTheDevicesOffset) {
    Engine::Harness h;
    auto device = std::make_unique<Engine::RecordingDevice>();
    // Set before the move below, which leaves device empty.
    device->SetUtcOffsetSeconds(-3 * 3600);
    Engine::SetDevice(std::move(device));
    const auto r = StoredDateTime::FromText(
        StoredDateTime::ToText(LocalDateTime::FromCivil(2030, 5, 5, 12, 0, 0)));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ToString(), "2030-05-05 09:00:00");
}

TEST(StoredDateTime, OtherKindsAndMalformedText) {
    const auto at2000 = LocalDateTime::FromCivil(2000, 1, 1);
    // A UTC-kind value (bit 62) and a kind-less wall-clock value are read too.
    EXPECT_EQ(StoredDateTime::FromText(std::to_string(at2000.utcTicks | (1LL << 62)), Fixed(3600)),
              (LocalDateTime{at2000.utcTicks, 3600}));
    // Without a kind bit the number is wall-clock time, so midnight at +1 hour is 23:00 UTC the
    // day before; the UTC kind above keeps its ticks unchanged.
    EXPECT_EQ(StoredDateTime::FromText(std::to_string(at2000.utcTicks), Fixed(3600)),
              (LocalDateTime{at2000.utcTicks - 3600 * LocalDateTime::kTicksPerSecond, 3600}));
    EXPECT_EQ(StoredDateTime::FromText(" -8592549220854775808 ", Fixed(0)), at2000);
    // The 20-digit entry overflows 64 bits. The last one plus 2^63 is 3155378976000000000, which
    // is kMaxTicks + 1.
    for (const char* bad : {"", "abc", "-85925x", "1.5", "99999999999999999999",
                            "-6067993060854775808" /* one tick past 9999-12-31 */}) {
        EXPECT_FALSE(StoredDateTime::FromText(bad, Fixed(0)).has_value()) << bad;
    }
}
