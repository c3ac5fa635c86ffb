#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"

namespace Engine {

/// Where the text fonts are: assets/Fonts.json lists candidate files, the first that exists
/// is used. The environment variables QUADRIX_FONT and QUADRIX_FONT_BOLD override them.
/// `fallback` lists further fonts, every one that exists, in order, for the texts the main
/// font has no glyphs for (Chinese, for one).
struct FontSettings {
    std::vector<std::string> regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    std::vector<std::string> bold{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    std::vector<std::string> fallback{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    /// Wrapped texts share their lines evenly and leave no word alone on a last line (see
    /// TextLayout::Wrapping); off, each line takes as many words as it holds.
    bool balancedLines = false;

    template <class V>
    void Visit(V& v) {
        v("regular", regular);
        v("bold", bold);
        v("fallback", fallback);
        v("balancedLines", balancedLines);
    }
};

}  // namespace Engine
