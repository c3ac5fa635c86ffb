/*
 * Keeps the gem balance in memory and mirrors it to the preference store. The balance is loaded on
 * first use or at the first update, whichever comes first. A change updates the number, saves it
 * and then tells the listeners, so a listener that reads the store finds the new value. Finished
 * reward videos arrive through the advert event and end in the same AddGems path.
 */
#include "profile/CurrencyManager.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/AudioController.h"

namespace Tessera {

namespace {
constexpr std::string_view kBalanceKey = "currentBalance";
constexpr std::string_view kFreeGemsTag = "FreeGems";
}  // namespace

void CurrencyManager::Initialise() {
    Engine::PreferenceStore& store = Engine::Preferences();
    // The key's presence decides, not its value: a player who spent everything has a stored 0 and
    // must not get the starting gems again.
    if (store.HasKey(kBalanceKey))
        currentBalance = store.GetInt(kBalanceKey, 0);
    else
        currentBalance = ProfileManager::Instance()->GetAppSettings().defaultGemsAmount;
    if (currentBalance < 0) {
        Engine::Log::Warning("Gem balance " + std::to_string(currentBalance) +
                             " is negative; starting from 0");
        currentBalance = 0;
    }
    hasInitialised = true;
}

void CurrencyManager::EnsureInitialised() {
    // An early add or deduction must work on the stored balance, not on an unread zero.
    if (!hasInitialised)
        Initialise();
}

int CurrencyManager::GetCurrentGemsBalance() {
    EnsureInitialised();
    return currentBalance;
}

void CurrencyManager::AddGems(int gemsAmount) {
    EnsureInitialised();
    if (gemsAmount >= 1) {
        constexpr int kMax = std::numeric_limits<int>::max();
        // The room left is compared before adding, because a signed overflow would be undefined.
        // With 2147483600 held and 100 added, the limit is 2147483547, so the balance stops at the
        // maximum.
        currentBalance = currentBalance > kMax - gemsAmount ? kMax : currentBalance + gemsAmount;
    }
    SaveCurrencyBalance();
    OnCurrencyUpdated.Raise(currentBalance);
    AudioController* audio = AudioController::Instance();
    if (audio != nullptr)
        audio->PlayClip(audio->addGemsSound);
}

bool CurrencyManager::DeductGems(int gemsAmount) {
    EnsureInitialised();
    // A negative price would be a hidden payment to the player.
    if (gemsAmount < 0 || currentBalance < gemsAmount)
        return false;
    // The guard leaves a price between 0 and the balance, so this cannot go below zero; a price
    // equal to the balance leaves exactly 0.
    currentBalance -= gemsAmount;
    SaveCurrencyBalance();
    OnCurrencyUpdated.Raise(currentBalance);
    return true;
}

void CurrencyManager::SaveCurrencyBalance() {
    EnsureInitialised();
    Engine::Preferences().SetInt(kBalanceKey, currentBalance);
}

void CurrencyManager::OnRewardedAdRewarded(std::string_view tag) {
    if (tag != kFreeGemsTag)
        return;
    AddGems(ProfileManager::Instance()->GetAppSettings().watchVideoRewardAmount);
}

nlohmann::ordered_json CurrencyManager::DumpGems() {
    return GetCurrentGemsBalance();
}

void CurrencyManager::OnEnabled() {
    AdManager::OnRewardedAdRewardedEvent.Attach(
        [this](const std::string& tag) { OnRewardedAdRewarded(tag); }, this);
}

void CurrencyManager::OnDisabled() {
    AdManager::OnRewardedAdRewardedEvent.DetachOwner(this);
}

void CurrencyManager::OnFirstUpdate() {
    // Reads the store again even after an early load; earlier adds and deductions survive because
    // they were saved at once.
    Initialise();
}

}  // namespace Tessera
