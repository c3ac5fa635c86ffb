#pragma once

#include <vector>

namespace Tessera {

/// The daily-reward table of the app settings: the gem reward of each day of the cycle.
struct DailyRewardSettings {
    std::vector<int> allDayRewards;

    template <class V>
    void Visit(V& v) {
        v("allDayRewards", allDayRewards);
    }
};

}  // namespace Tessera
