// A theme asset on any text, in place of a shipped theme: it must read as a record or fail with
// an AssetError, and the theme check (tags, block colours, colour-vision distances, sprites)
// must report whatever is wrong with it without crashing. The sprite files are left out, as
// reading them all for every input would slow the run a hundredfold; their names are then
// reported missing, which the check does for any theme.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "theme/ThemeAssetCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchAssets assets({"ThemeTags.json", "UIThemeSettings.json", "UIThemes"});
    assets.Put("UIThemes/Candy.json", AsText(data, size));
    (void)Tessera::CheckThemeAssets();
    return 0;
}
