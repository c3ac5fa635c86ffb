/*
 * Turns integers into display text and trims blanks from text. The grouping separator lives in one
 * class-level object that the setter writes and FormatN0 reads on each call, so a change affects
 * the next number formatted.
 */
#include "platform/Formats.h"

#include <charconv>

#include "platform/ClassState.h"

namespace Engine {
namespace {

struct Culture final : ClassState {
    std::string groupSeparator = ",";
    // Swapped in, not assigned: GCC 12 warns falsely about assigning a literal here.
    void Reset() override { std::string(",").swap(groupSeparator); }
};

Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

}  // namespace

void SetCultureGroupSeparator(std::string separator) {
    CurrentCulture().groupSeparator = std::move(separator);
}

// Refers to the stored string itself, so a later set or reset changes what a kept reference reads.
const std::string& CultureGroupSeparator() {
    return CurrentCulture().groupSeparator;
}

std::string FormatDecimal(long long value) {
    return std::to_string(value);
}

std::string FormatN0(long long value) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    // An unsigned 64-bit value has at most 20 digits, so to_chars cannot run out of room; it
    // writes no terminator, hence the explicit count.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    const std::string& sep = CultureGroupSeparator();
    std::string out;
    out.reserve(count + (count / 3) * sep.size() + 1);
    if (value < 0)
        out.push_back('-');
    for (std::size_t i = 0; i < count; ++i) {
        // A separator goes in wherever a multiple of three digits remains: for 1234567 (count 7)
        // that is before i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (count - i) % 3 == 0)
            out.append(sep);
        out.push_back(digits[i]);
    }
    return out;
}

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace Engine
