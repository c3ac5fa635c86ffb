// A stored date-time text on any bytes: it reads as a time in years 1 to 9999 or as nothing,
// and a time it reads writes back to a text that reads as the same time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/StoredDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fixed offset (UTC+5:30) keeps the check independent of the machine's zone.
    const auto offset = [](std::int64_t) { return std::int32_t{19800}; };
    const auto time = Engine::StoredDateTime::FromText(AsText(data, size), offset);
    if (!time)
        return 0;
    const auto again =
        Engine::StoredDateTime::FromText(Engine::StoredDateTime::ToText(*time), offset);
    if (!again || !(*again == *time))
        std::abort();
    return 0;
}
