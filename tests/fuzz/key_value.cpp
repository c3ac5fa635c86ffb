// A key=value text table on any bytes: every line is a value or a listed problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "localization/KeyValueTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Tessera::KeyValueTable table = Tessera::KeyValueTable::Parse(AsText(data, size), "f.txt");
    if (table.keys.size() != table.values.size())
        std::abort();
    return 0;
}
