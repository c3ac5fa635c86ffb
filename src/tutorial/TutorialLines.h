#pragma once

#include "types/BoardSize.h"

namespace Tessera::Tutorial {

/// The tutorial board is 5 x 5 whatever its record says, and its steps teach the line through
/// the middle: step 1 the column, step 2 the row; step 3 is the end.
inline constexpr BoardSize kBoardSize = BoardSize::BoardSize_5X5;
inline constexpr int kTaughtLine = 2;
inline constexpr int kColumnStep = 1;
inline constexpr int kRowStep = 2;
inline constexpr int kDoneStep = 3;
/// Pieces of the row step arrive turned by this many degrees.
inline constexpr float kRowStepRotation = 90.0f;

}  // namespace Tessera::Tutorial
