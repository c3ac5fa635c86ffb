#include "profile/ReturningPlayer.h"

#include "profile/DailyRewardManager.h"
#include "profile/SessionManager.h"
#include "types/PreferenceKeys.h"

namespace Tessera {

void ReturningPlayer::Seed(Engine::PreferenceStore& store, const Engine::LocalDateTime& now) {
    store.SetInt(PreferenceKeys::kTutorialShown, 1);
    store.SetInt(PreferenceKeys::kCurrentSessionCount, kSessionCount);
    store.SetInt(DailyRewardManager::kLastRewardDay, 1);
    store.SetString(DailyRewardManager::kLastRewardCollectionDate,
                    Engine::StoredDateTime::ToText(now));
}

}  // namespace Tessera
