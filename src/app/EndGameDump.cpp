#include "app/EndGameDump.h"

#include "platform/sdl/StateDump.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "session/GameOver.h"

namespace Tessera {

void EndGameDump::Register() {
    Engine::StateDump::Register("gems", [] { return CurrencyManager::Instance()->DumpGems(); });
    Engine::StateDump::Register("gemsOwed",
                                [] { return CurrencyManager::Instance()->GetOwedGems(); });
    Engine::StateDump::Register("bestScore",
                                [] { return ProfileManager::Instance()->DumpBestScores(); });
    Engine::StateDump::Register("totalScore",
                                [] { return ProfileManager::Instance()->DumpTotalScores(); });
    Engine::StateDump::Register("statistics",
                                [] { return ProfileManager::Instance()->DumpStatistics(); });
    Engine::StateDump::Register("switches",
                                [] { return ProfileManager::Instance()->DumpSwitches(); });
    Engine::StateDump::Register("gameOverId", [] { return GameOver::DumpGameOverId(); });
}

}  // namespace Tessera
