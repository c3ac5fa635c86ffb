#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalDateTime.h"

namespace Engine {

/// The stored text of a date-time: the decimal form of a signed 64-bit value whose bit 63 is
/// set (a local time) and whose low 62 bits count the UTC instant in 100-ns ticks since
/// 0001-01-01 00:00. Reading converts the instant back to local time with the device's UTC
/// offset at reading time, so a value written under one offset reads back as the same instant
/// under another.
class StoredDateTime {
public:
    using OffsetAt = std::function<std::int32_t(std::int64_t utcTicks)>;

    static std::string ToText(const LocalDateTime& time);
    /// The device's offset (GetDevice()) is used for the local reading. Text that is not such
    /// a number, or a time outside years 1 to 9999, gives nullopt.
    static std::optional<LocalDateTime> FromText(std::string_view text);
    static std::optional<LocalDateTime> FromText(std::string_view text, const OffsetAt& offsetAt);
};

}  // namespace Engine
