/*
 * Carries a bomb's cell and remaining count between the board and a stored game, with Visit
 * passing the fields under fixed names.
 */
#pragma once

namespace Tessera {

/// One bomb of a saved game.
struct BombInfo {
    int rowId = 0;
    int columnId = 0;
    int remainCounter = 0;

    BombInfo() = default;
    BombInfo(int row, int column, int counter)
        : rowId(row), columnId(column), remainCounter(counter) {}

    template <class V>
    void Visit(V& v) {
        v("rowId", rowId);
        v("columnId", columnId);
        v("remainCounter", remainCounter);
    }
};

}  // namespace Tessera
