#pragma once

#include <string>
#include <vector>

namespace Tessera {

/// The daily-reward table of "AppSettings": with daily rewards on it needs at least one day,
/// and no day may pay a negative number of gems. One problem per line, "FILE: /pointer: what";
/// a file that does not load is left to the checks of the file itself.
std::vector<std::string> CheckDailyRewardAssets();

}  // namespace Tessera
