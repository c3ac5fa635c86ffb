/*
 * Turns a piece template into row bit masks by rotating its block positions as points, then
 * shifting them so the bounding box starts at row 0, column 0.
 */
#include "board/ShapeMask.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace Tessera {

ShapeMask ShapeMask::FromTemplate(const BlockShapeTemplate& shape, int quarterTurns) {
    struct P {
        int x, y;
    };
    std::vector<P> points;
    for (int r = 0; r < shape.RowSize(); ++r) {
        for (int c = 0; c < shape.ColumnSize(); ++c) {
            // Rows count downwards but y points up, hence -r; this makes the turn below
            // counter-clockwise.
            if (shape.IsBlock(r, c))
                points.push_back({c, -r});
        }
    }
    // The double modulo brings negative turns into range: -1 becomes 3.
    const int q = ((quarterTurns % 4) + 4) % 4;
    for (P& p : points) {
        for (int i = 0; i < q; ++i)
            p = {-p.y, p.x};
    }
    ShapeMask mask;
    if (points.empty())
        return mask;
    int minRow = INT_MAX, minCol = INT_MAX, maxRow = INT_MIN, maxCol = INT_MIN;
    for (const P& p : points) {
        minRow = std::min(minRow, -p.y);
        maxRow = std::max(maxRow, -p.y);
        minCol = std::min(minCol, p.x);
        maxCol = std::max(maxCol, p.x);
    }
    mask.height = maxRow - minRow + 1;
    mask.width = maxCol - minCol + 1;
    // Returns before any bit is set, as the row array and its shifts only cover kMaxSide; blocks
    // stays 0.
    if (mask.height > kMaxSide || mask.width > kMaxSide) {
        // Larger than any board: it can never fit.
        mask.height = kMaxSide + 1;
        return mask;
    }
    for (const P& p : points) {
        mask.rows[-p.y - minRow] |= static_cast<std::uint16_t>(1u << (p.x - minCol));
        ++mask.blocks;
    }
    return mask;
}

int ShapeMask::QuarterOf(float degrees) {
    // Rounds to the nearest turn, then wraps: -90 gives -1, then 3.
    const long q = std::lround(degrees / 90.0f);
    return static_cast<int>(((q % 4) + 4) % 4);
}

}  // namespace Tessera
