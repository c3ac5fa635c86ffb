#pragma once

namespace Tessera {

/// The hint tool and the end-of-game look back (asset "HintSettings"). Left out, both are off
/// and the game has only its two tools and the plain summary.
struct HintSettings {
    /// A third tool button shows where the best placement of the tray goes.
    bool hintTool = false;
    /// What a hint costs in gems (a video pays for it as well), and how many a game sells.
    int hintGemsAmount = 35;
    int hintUsesPerGame = 3;
    /// A game lost because nothing fits shows its last placement on the summary, and an order
    /// of that tray that would have placed all of it, when one exists.
    bool showSealedMove = false;

    template <class V>
    void Visit(V& v) {
        v("hintTool", hintTool);
        v("hintGemsAmount", hintGemsAmount);
        v("hintUsesPerGame", hintUsesPerGame);
        v("showSealedMove", showSealedMove);
    }
};

}  // namespace Tessera
