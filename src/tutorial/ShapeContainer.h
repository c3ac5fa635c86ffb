#pragma once

#include "board/ShapeContainer.h"

namespace Tessera::Tutorial {

/// A slot of the tutorial tray: the game's container as it is.
class ShapeContainer : public Tessera::ShapeContainer {};

}  // namespace Tessera::Tutorial
