#include "platform/StoredDateTime.h"

#include <charconv>

#include "platform/Device.h"

namespace Engine {
namespace {

constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

}  // namespace

std::string StoredDateTime::ToText(const LocalDateTime& time) {
    std::int64_t ticks = time.utcTicks;
    // An instant just before year 1 in UTC (a local midnight of 0001-01-01 east of Greenwich)
    // wraps within the 62 bits, as readers of this format expect.
    if (ticks < 0)
        ticks += kTicksCeiling;
    const std::uint64_t bits = kLocalKind | static_cast<std::uint64_t>(ticks);
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<LocalDateTime> StoredDateTime::FromText(std::string_view text) {
    return FromText(text, [](std::int64_t utc) { return GetDevice().UtcOffsetSecondsAt(utc); });
}

std::optional<LocalDateTime> StoredDateTime::FromText(std::string_view text,
                                                      const OffsetAt& offsetAt) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;

    const auto bits = static_cast<std::uint64_t>(value);
    std::int64_t ticks = static_cast<std::int64_t>(bits & ~kKindMask);
    std::int64_t utc;
    if ((bits & kLocalKind) != 0) {
        if (ticks > kTicksCeiling - LocalDateTime::kTicksPerDay)
            ticks -= kTicksCeiling;
        utc = ticks;
    } else if ((bits & kKindMask) != 0) {
        utc = ticks;  // written as a UTC time
    } else {
        // No kind: the ticks are a wall-clock reading; take it as local.
        utc = ticks - static_cast<std::int64_t>(offsetAt(ticks)) * LocalDateTime::kTicksPerSecond;
    }
    const LocalDateTime out{utc, offsetAt(utc)};
    if (out.LocalTicks() < 0 || out.LocalTicks() > LocalDateTime::kMaxTicks)
        return std::nullopt;
    return out;
}

}  // namespace Engine
