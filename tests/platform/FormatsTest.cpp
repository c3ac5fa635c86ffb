/*
 * Checks number formatting with and without digit grouping. The group separator is global culture
 * state that falls back to a comma with a new Harness.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/Formats.h"
#include "platform/Harness.h"

TEST(Formats, N0GroupsDigitsWithTheCultureSeparator) {
    Engine::Harness h;
    struct Case {
        long long value;
        const char* comma;
        const char* space;
    };
    // Groups are counted from the right and the sign is not a digit, so -100000 must not become
    // "-,100,000". LLONG_MIN has no positive counterpart in long long, so simply negating it would
    // overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1\u00a0000"},
        {-1234, "-1,234", "-1\u00a0234"},
        {1234567, "1,234,567", "1\u00a0234\u00a0567"},
        {-100000, "-100,000", "-100\u00a0000"},
        {LLONG_MIN, "-9,223,372,036,854,775,808",
         "-9\u00a0223\u00a0372\u00a0036\u00a0854\u00a0775\u00a0808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::FormatN0(c.value), c.comma);
    Engine::SetCultureGroupSeparator("\u00a0");
    for (const Case& c : cases)
        EXPECT_EQ(Engine::FormatN0(c.value), c.space);
    // FormatDecimal ignores the separator set above.
    EXPECT_EQ(Engine::FormatDecimal(-1234567), "-1234567");
}

TEST(Formats, CultureSeparatorIsResetBetweenTests) {
    {
        Engine::Harness h;
        Engine::SetCultureGroupSeparator(".");
    }
    Engine::Harness h;
    EXPECT_EQ(Engine::FormatN0(12345), "12,345");
}
