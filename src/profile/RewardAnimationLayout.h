#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace Tessera {

/// The look of the gem flight effect (asset "RewardAnimation"): one gem image per offset, in
/// flight order, placed around the effect's origin.
struct RewardAnimationLayout {
    std::string sprite = "Gem";
    Engine::Vector2 elementSize{56.0f, 56.0f};
    std::vector<Engine::Vector2> offsets;

    template <class V>
    void Visit(V& v) {
        v("sprite", sprite);
        v("elementSize", elementSize);
        v("offsets", offsets);
    }
};

}  // namespace Tessera
