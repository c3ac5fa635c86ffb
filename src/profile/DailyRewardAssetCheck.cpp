/*
 * Loads the app settings and reports faults in the daily-reward table as text lines. An empty
 * result means no fault was found, while a failed load returns the loader's message alone.
 */
#include "profile/DailyRewardAssetCheck.h"

#include "platform/AssetError.h"
#include "platform/Assets.h"
#include "profile/AppSettings.h"

namespace Tessera {

std::vector<std::string> CheckDailyRewardAssets() {
    std::vector<std::string> problems;
    AppSettings settings;
    try {
        settings = Engine::Assets::LoadRecord<AppSettings>("AppSettings");
    } catch (const Engine::AssetError& e) {
        // A settings file that does not read is the first thing to tell.
        return {e.what()};
    }
    const std::string pointer = "AppSettings.json: /dailyRewardsSettings/allDayRewards";
    const std::vector<int>& table = settings.dailyRewardsSettings.allDayRewards;
    if (settings.useDailyRewards && table.empty())
        problems.push_back(pointer + ": no day rewards while useDailyRewards is on");
    // Amounts are checked even with daily rewards off. Positions count from 0: a table of 20, -5
    // reports "/1" with -5 gems.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] < 0) {
            problems.push_back(pointer + "/" + std::to_string(i) + ": " + std::to_string(table[i]) +
                               " gems; a day pays 0 or more");
        }
    }
    return problems;
}

}  // namespace Tessera
