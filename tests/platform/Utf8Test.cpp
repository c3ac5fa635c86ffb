/*
 * Runs one table of valid and broken byte strings through the three Utf8 functions, which have to
 * agree on where a text breaks and how many replacements it needs. Each row gives the answers of
 * all three, and the repaired text is searched again to show that nothing invalid is left.
 */
#include <gtest/gtest.h>

#include "platform/Utf8.h"

using namespace Engine;

namespace {

// Each text with where it first breaks, what it repairs to (R = U+FFFD's bytes) and its code
// points. The broken cases are one of each kind of fault the decoder must refuse.
#define R "\xEF\xBF\xBD"

TEST(Utf8, ReadsValidTextAndRefusesEveryMalformedForm) {
    struct Case {
        const char* what;
        std::string text;
        // A byte offset, empty for valid text: the first stray byte after "ab" is at 2.
        std::optional<std::size_t> firstBad;
        // A sequence that starts well but is cut short becomes one replacement, as E4 B8 does. In
        // E0 80 AF the second byte can't follow the first, so each of the three bytes is replaced
        // alone.
        std::string repaired;
        std::vector<char32_t> codePoints;
    };
    // The literal "\xF0\x9F" is split before "a" because a hex escape would take the letter as
    // another digit. R needs a space before a following quote, or it would begin a raw string.
    const Case cases[] = {
        {"empty", "", std::nullopt, "", {}},
        {"ASCII", "ab", std::nullopt, "ab", {'a', 'b'}},
        {"two, three and four bytes",
         "\xD0\x9F\xE4\xB8\xAD\xF0\x9F\x98\x80",
         std::nullopt,
         "\xD0\x9F\xE4\xB8\xAD\xF0\x9F\x98\x80",
         {0x41F, 0x4E2D, 0x1F600}},
        {"edges of each length",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         std::nullopt,
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         {0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0x10000, 0x10FFFF}},
        {"stray continuations, one each", "ab\x80\xBF", 2, "ab" R R, {'a', 'b', 0xFFFD, 0xFFFD}},
        {"cut short at the end", "x\xE4\xB8", 1, "x" R, {'x', 0xFFFD}},
        {"cut short by the next character",
         "\xF0\x9F"
         "a",
         0,
         R "a",
         {0xFFFD, 'a'}},
        {"overlong two-byte (C0, C1)",
         "\xC0\xAF\xC1\xBF",
         0,
         R R R R,
         {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"overlong three-byte", "\xE0\x80\xAF", 0, R R R, {0xFFFD, 0xFFFD, 0xFFFD}},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", 0, R R R R, {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"surrogate", "x\xED\xA0\x80y", 1, "x" R R R "y", {'x', 0xFFFD, 0xFFFD, 0xFFFD, 'y'}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, R R R R, {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"never a lead byte", "\xF5\x80\xFF", 0, R R R, {0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8::FindInvalid(c.text), c.firstBad);
        EXPECT_EQ(Utf8::Repaired(c.text), c.repaired);
        EXPECT_EQ(Utf8::CodePoints(c.text), c.codePoints);
        EXPECT_FALSE(Utf8::FindInvalid(Utf8::Repaired(c.text))) << "a repaired text is valid";
    }
}

#undef R

}  // namespace
