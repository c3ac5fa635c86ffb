#pragma once

#include "platform/Math.h"

namespace Tessera {

/// Where a built-in tip shows and for how long: its bubble's anchored position, the anchor
/// (also the pivot) and the seconds it stays up.
struct TipPlacement {
    Engine::Vector2 position;
    Engine::Vector2 anchor;
    float seconds = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("anchor", anchor);
        v("seconds", seconds);
    }
};

/// The built-in tips of the screen controller: assets/TipPlacements.json.
struct TipPlacements {
    /// The Timed mode's first tip, at the top of the screen.
    TipPlacement timeTip1{{0, -350}, {0.5f, 1}, 6.0f};
    /// The Timed mode's second tip, shown timeTip2After seconds after the first.
    TipPlacement timeTip2{{0, -350}, {0.5f, 1}, 7.0f};
    float timeTip2After = 5.0f;
    /// The tip over the first bomb placed, at the bottom of the screen.
    TipPlacement bombTip{{0, 520}, {0.5f, 0}, 4.5f};

    template <class V>
    void Visit(V& v) {
        v("timeTip1", timeTip1);
        v("timeTip2", timeTip2);
        v("timeTip2After", timeTip2After);
        v("bombTip", bombTip);
    }
};

}  // namespace Tessera
