#pragma once

#include <string>

#include "board/BlockShapeTemplate.h"

namespace Tessera {

/// One catalogue entry: the template, the theme sprite tag of its blocks and its weight in the
/// spawn pool (the number of copies the pool holds; 0 or less keeps it out).
struct BlockShapeInfo {
    BlockShapeTemplate blockShape;
    std::string blockSpriteTag;
    int spawnProbability = 0;

    template <class V>
    void Visit(V& v) {
        v("blockShape", blockShape);
        v("blockSpriteTag", blockSpriteTag);
        v("spawnProbability", spawnProbability);
    }
};

}  // namespace Tessera
