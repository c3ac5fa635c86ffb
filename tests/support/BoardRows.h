#pragma once

#include <string>
#include <vector>

#include "session/BoardModel.h"

namespace Tessera::Search {

// A board from rows of '#' (occupied) and '.' (free), top first.
inline BoardModel BoardFromRows(const std::vector<std::string>& rows) {
    BoardModel b;
    b.size = static_cast<int>(rows.size());
    for (int r = 0; r < b.size; ++r)
        for (int c = 0; c < b.size; ++c)
            if (rows[r][c] == '#')
                b.Set(r, c);
    return b;
}

inline std::vector<std::string> RowsOf(const BoardModel& b) {
    std::vector<std::string> out;
    for (int r = 0; r < b.size; ++r) {
        std::string line;
        for (int c = 0; c < b.size; ++c)
            line += b.Occupied(r, c) ? '#' : '.';
        out.push_back(line);
    }
    return out;
}

inline const std::vector<Offset> kDot{{0, 0}};
inline const std::vector<Offset> kBar3{{0, 0}, {0, 1}, {0, 2}};
inline const std::vector<Offset> kColumn3{{0, 0}, {1, 0}, {2, 0}};
inline const std::vector<Offset> kSquare2{{0, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace Tessera::Search
