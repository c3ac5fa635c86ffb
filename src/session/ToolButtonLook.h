#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Math.h"

namespace Tessera {

/// The tints of the tool buttons' counter circles: assets/ToolButtonLook.json. With theme
/// colour tags the circles take the theme's colours (and follow a change of theme); without,
/// the fixed colours.
struct ToolButtonLook {
    /// Behind the unlimited marker (Advance mode).
    Engine::Color unlimitedCircleColor{0.27f, 0.70f, 0.41f, 1.0f};
    /// Behind a counted number of uses.
    Engine::Color countedCircleColor{0.99f, 0.66f, 0.32f, 1.0f};
    /// Theme colour tags instead of the two colours (empty: the colours).
    std::string unlimitedCircleColorTag;
    std::string countedCircleColorTag;

    /// Tints a counter circle for an unlimited or a counted tool.
    void Tint(Engine::Image& circle, bool unlimited) const;

    template <class V>
    void Visit(V& v) {
        v("unlimitedCircleColor", unlimitedCircleColor);
        v("countedCircleColor", countedCircleColor);
        v("unlimitedCircleColorTag", unlimitedCircleColorTag);
        v("countedCircleColorTag", countedCircleColorTag);
    }
};

}  // namespace Tessera
