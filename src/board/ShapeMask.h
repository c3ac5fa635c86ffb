#pragma once

#include <array>
#include <cstdint>

#include "board/BlockShapeTemplate.h"

namespace Tessera {

/// A piece's blocks in one quarter turn as one bit mask per row (bit c = column c), trimmed to
/// its bounding box. Quarter turns are counter-clockwise, as positive angles about the view
/// axis turn the piece on screen.
struct ShapeMask {
    static constexpr int kMaxSide = 12;
    std::array<std::uint16_t, kMaxSide> rows{};
    int height = 0;
    int width = 0;
    int blocks = 0;

    static ShapeMask FromTemplate(const BlockShapeTemplate& shape, int quarterTurns);
    /// The quarter turn (0..3) nearest to an angle in degrees.
    static int QuarterOf(float degrees);

    bool operator==(const ShapeMask&) const = default;
};

}  // namespace Tessera
