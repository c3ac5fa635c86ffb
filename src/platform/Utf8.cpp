#include "platform/Utf8.h"

namespace Engine::Utf8 {

namespace {

struct Range {
    unsigned char low;
    unsigned char high;
};

constexpr Range kContinuation{0x80, 0xBF};

// The allowed range of the second byte after a lead byte, and the sequence's length. Narrowing
// the second byte is what keeps out overlong forms (E0, F0), surrogates (ED) and values past
// U+10FFFF (F4); every later byte is a plain continuation. Length 0: not a lead byte.
struct Lead {
    std::size_t length;
    Range second;
};

constexpr Lead LeadOf(unsigned char c) {
    if (c < 0x80)
        return {1, kContinuation};
    if (c < 0xC2)
        return {0, kContinuation};  // continuation bytes and the overlong C0, C1
    if (c < 0xE0)
        return {2, kContinuation};
    if (c == 0xE0)
        return {3, {0xA0, 0xBF}};
    if (c == 0xED)
        return {3, {0x80, 0x9F}};
    if (c < 0xF0)
        return {3, kContinuation};
    if (c == 0xF0)
        return {4, {0x90, 0xBF}};
    if (c < 0xF4)
        return {4, kContinuation};
    if (c == 0xF4)
        return {4, {0x80, 0x8F}};
    return {0, kContinuation};
}

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

}  // namespace

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    const Lead lead = LeadOf(c);
    if (lead.length == 0)
        return {kReplacement, 1, false};
    if (lead.length == 1)
        return {c, 1, true};
    char32_t cp = c & (0x7Fu >> lead.length);
    for (std::size_t k = 1; k < lead.length; ++k) {
        const Range allowed = k == 1 ? lead.second : kContinuation;
        if (at + k >= text.size() || byte(at + k) < allowed.low || byte(at + k) > allowed.high)
            return {kReplacement, k, false};
        cp = (cp << 6) | (byte(at + k) & 0x3Fu);
    }
    return {cp, lead.length, true};
}

std::optional<std::size_t> FindInvalid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        if (!d.valid)
            return i;
        i += d.length;
    }
    return std::nullopt;
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        out.push_back(d.codePoint);
        i += d.length;
    }
    return out;
}

std::string Repaired(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = DecodeAt(text, i);
        if (d.valid)
            out.append(text.substr(i, d.length));
        else
            out.append(kReplacementBytes);
        i += d.length;
    }
    return out;
}

}  // namespace Engine::Utf8
