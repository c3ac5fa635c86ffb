#pragma once

#include <string>

namespace Tessera {

/// The day's challenge (the app settings' "dailyChallengeSettings"). Left off, home offers no
/// challenge and the leaderboards no challenge board.
struct DailyChallengeSettings {
    bool enabled = false;
    /// What a shared result draws an occupied and a free cell of the final board with.
    std::string shareFilled = "\xF0\x9F\x9F\xA6";
    std::string shareEmpty = "\xE2\xAC\x9C";

    template <class V>
    void Visit(V& v) {
        v("enabled", enabled);
        v("shareFilled", shareFilled);
        v("shareEmpty", shareEmpty);
    }
};

}  // namespace Tessera
