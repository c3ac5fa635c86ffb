#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {
class Text;
}

namespace Tessera {

/// One-line helpers for code that sets localized texts itself.
class LocalizationExtentions {
public:
    /// The text widget shows the tag's text.
    static void SetTextWithTag(Engine::Text& text, std::string_view tag);
    /// The tag's text with the two values put in (see FormatLocalized).
    static void SetFormattedTextWithTag(Engine::Text& text, std::string_view tag,
                                        std::string_view value1, std::string_view value2);
    /// The tag's text with {0} replaced by the value's text form.
    template <class T>
    static void SetFormattedTextWithTag(Engine::Text& text, std::string_view tag, const T& value1) {
        SetFormattedTextWithValue(text, tag, ToText(value1));
    }

    /// The rules for two values: both non-empty fill {0} and {1}; only one non-empty fills {0};
    /// two empty values leave the text unchanged.
    static std::string FormatLocalized(std::string_view text, std::string_view value1,
                                       std::string_view value2);

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            return std::string(std::string_view(value));
        }
    }

private:
    static void SetFormattedTextWithValue(Engine::Text& text, std::string_view tag,
                                          const std::string& value);
};

}  // namespace Tessera
