// The stored-game reader on any text: a record of this or a newer version, or anything a
// damaged or tampered store might hold. It must give a playable record or a reason, never
// crash, and what it accepts must read back the same after writing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/ProgressData.h"
#include "platform/Record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tessera::ProgressReading reading =
        Tessera::ProgressData::Read(text, "gameProgress_Classic");
    if (!reading.data)
        return 0;
    const std::string written = Engine::WriteRecord(*reading.data).dump();
    // The game saves through the one-pass writer: the same bytes as the tree's.
    std::string onePass;
    Engine::WriteRecordText(*reading.data, onePass);
    if (onePass != written)
        std::abort();
    const Tessera::ProgressReading again = Tessera::ProgressData::Read(written, "again");
    if (!again.data || !again.warnings.empty() ||
        Engine::WriteRecord(*again.data).dump() != written)
        std::abort();
    return 0;
}
