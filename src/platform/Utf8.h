#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Utf8 {

/// U+FFFD, what a broken sequence reads as.
inline constexpr char32_t kReplacement = 0xFFFD;

/// One sequence read from a text: its code point and how many bytes it took.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

/// Reads the sequence that starts at byte `at` (which must be inside the text). Overlong forms,
/// surrogates, values past U+10FFFF, stray continuation bytes and cut-short sequences are not
/// text: they read as kReplacement, taking the longest run of bytes that could still have begun
/// a valid sequence (at least one), so one broken character stands for one replacement.
Decoded DecodeAt(std::string_view text, std::size_t at);

/// The position of the first byte that is not valid UTF-8, if any.
std::optional<std::size_t> FindInvalid(std::string_view text);

/// The text's code points, broken sequences read as kReplacement.
std::vector<char32_t> CodePoints(std::string_view text);

/// The text with every broken sequence replaced by U+FFFD's encoding.
std::string Repaired(std::string_view text);

}  // namespace Engine::Utf8
