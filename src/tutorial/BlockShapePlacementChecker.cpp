/*
 * Points the inherited fit check at the tutorial's line rules instance.
 */
#include "tutorial/BlockShapePlacementChecker.h"

#include "tutorial/GamePlay.h"

namespace Tessera::Tutorial {

Tessera::GamePlay* BlockShapePlacementChecker::LineRules() const {
    return GamePlay::Instance();
}

}  // namespace Tessera::Tutorial
