#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// A piece template as designers author it: a name (the kind, as saved games refer to it) and
/// a block grid, one string per row, top row first, 'X' a block and '.' a hole.
struct BlockShapeTemplate {
    std::string name;
    std::vector<std::string> rows;

    int RowSize() const { return static_cast<int>(rows.size()); }
    int ColumnSize() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    /// Whether child r * ColumnSize() + c is a block (shown) rather than a hole.
    bool IsBlock(int r, int c) const {
        return r >= 0 && r < RowSize() && c >= 0 && c < static_cast<int>(rows[r].size()) &&
               (rows[r][c] == 'X' || rows[r][c] == 'x');
    }
    int BlockCount() const {
        int n = 0;
        for (int r = 0; r < RowSize(); ++r)
            for (int c = 0; c < ColumnSize(); ++c)
                n += IsBlock(r, c) ? 1 : 0;
        return n;
    }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("rows", rows);
    }
};

}  // namespace Tessera
