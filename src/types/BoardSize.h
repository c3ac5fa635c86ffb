/*
 * Ties each supported board size to its side length and its name, so a cast gives the row count
 * and EnumNames gives the text.
 */
#pragma once

#include <utility>

#include "platform/EnumNames.h"

namespace Tessera {

/// The value is the number of rows and of columns of the square board; 0 is no board size.
enum class BoardSize : int {
    // Each value is the side itself: BoardSize_8X8 casts to 8, a board of 64 cells.
    BoardSize_5X5 = 5,
    BoardSize_6X6 = 6,
    BoardSize_7X7 = 7,
    BoardSize_8X8 = 8,
    BoardSize_9X9 = 9,
    BoardSize_10X10 = 10,
    BoardSize_11X11 = 11,
    BoardSize_12X12 = 12,
};

// These bounds match the first and last enumerators, and every whole number between them is a
// size.
constexpr int kMinBoardSize = 5;
constexpr int kMaxBoardSize = 12;

}  // namespace Tessera

template <>
struct Engine::EnumNames<Tessera::BoardSize> {
    static constexpr std::pair<Tessera::BoardSize, const char*> values[] = {
        {Tessera::BoardSize::BoardSize_5X5, "BoardSize_5X5"},
        {Tessera::BoardSize::BoardSize_6X6, "BoardSize_6X6"},
        {Tessera::BoardSize::BoardSize_7X7, "BoardSize_7X7"},
        {Tessera::BoardSize::BoardSize_8X8, "BoardSize_8X8"},
        {Tessera::BoardSize::BoardSize_9X9, "BoardSize_9X9"},
        {Tessera::BoardSize::BoardSize_10X10, "BoardSize_10X10"},
        {Tessera::BoardSize::BoardSize_11X11, "BoardSize_11X11"},
        {Tessera::BoardSize::BoardSize_12X12, "BoardSize_12X12"}};
};
