// A language table on any bytes: malformed XML is reported, never a crash, and every text it
// gives can be formatted with arguments as the screens do.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Tessera::LanguageTable table = Tessera::LanguageTable::Parse(AsText(data, size), "f.xml");
    for (const auto& [tag, text] : table.texts)
        (void)Tessera::FormatComposite(text, {"12", "x"});
    return 0;
}
