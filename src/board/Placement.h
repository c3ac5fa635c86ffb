#pragma once

#include <vector>

namespace Tessera {

/// What one drop did to the board: the rows and columns it completed (cleared from then on),
/// in the order of the piece's blocks, and how many blocks it placed.
struct Placement {
    std::vector<int> rows;
    std::vector<int> columns;
    int blocks = 0;

    int Lines() const { return static_cast<int>(rows.size() + columns.size()); }
};

}  // namespace Tessera
