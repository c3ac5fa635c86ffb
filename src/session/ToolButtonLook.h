#pragma once

#include "platform/Math.h"

namespace Tessera {

/// The tints of the rotate button's counter circle: assets/ToolButtonLook.json.
struct ToolButtonLook {
    /// Behind the unlimited marker (Advance mode).
    Engine::Color unlimitedCircleColor{0.27f, 0.70f, 0.41f, 1.0f};
    /// Behind a counted number of uses.
    Engine::Color countedCircleColor{0.99f, 0.66f, 0.32f, 1.0f};

    template <class V>
    void Visit(V& v) {
        v("unlimitedCircleColor", unlimitedCircleColor);
        v("countedCircleColor", countedCircleColor);
    }
};

}  // namespace Tessera
