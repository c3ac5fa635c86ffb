#pragma once

#include <cstdint>

namespace Support {

/// Level bits of the framework's logger; a mask of them says which levels are written.
enum class LogLevel : std::uint32_t {
    NONE = 0,
    DEBUG = 1,
    INFO = 2,
    WARNING = 4,
    ERROR = 8,
    EXCEPT = 16,
    CRITICAL = 32,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasLevel(LogLevel mask, LogLevel level) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(level)) != 0;
}
constexpr LogLevel LogLevelMask(std::uint32_t bits) {
    return static_cast<LogLevel>(bits & 63u);
}
const char* LogLevelName(LogLevel level);

}  // namespace Support
