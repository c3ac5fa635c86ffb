#pragma once

#include "board/BlockShapePlacementChecker.h"

namespace Tessera::Tutorial {

/// The game's fit check on the tutorial board: only open cells take a block, so a piece that
/// cannot lie along the taught line is dimmed.
class BlockShapePlacementChecker : public Tessera::BlockShapePlacementChecker {
public:
    Tessera::GamePlay* LineRules() const override;
};

}  // namespace Tessera::Tutorial
