#include "profile/CurrencyManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "profile/ProfileManager.h"
#include "shell/AudioController.h"

namespace Tessera {

namespace {
constexpr std::string_view kOwedKey = "gemsOwed";
constexpr std::string_view kFreeGemsTag = "FreeGems";
}  // namespace

void CurrencyManager::Initialise() {
    Engine::PreferenceStore& store = Engine::Preferences();
    const bool firstTime = !hasInitialised;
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
    if (firstTime && store.HasKey(kOwedKey)) {
        // Left by a run that ended between earning gems and showing them paid.
        const int owed = GetOwedGems();
        Engine::Log::Info("Paying " + std::to_string(owed) + " gems owed from the last run");
        currentBalance = Engine::AddSaturated(currentBalance, owed);
        store.WriteTogether([&] {
            if (owed > 0)
                SaveCurrencyBalance();
            store.DeleteKey(kOwedKey);
        });
    }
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
    if (gemsAmount >= 1)
        currentBalance = Engine::AddSaturated(currentBalance, gemsAmount);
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

void CurrencyManager::OweGems(int gemsAmount) {
    EnsureInitialised();
    if (gemsAmount >= 1)
        Engine::Preferences().SetInt(kOwedKey, Engine::AddSaturated(GetOwedGems(), gemsAmount));
}

void CurrencyManager::PayOwedGems(int gemsAmount) {
    Engine::PreferenceStore& store = Engine::Preferences();
    store.WriteTogether([&] {
        const int rest = GetOwedGems() - std::clamp(gemsAmount, 0, GetOwedGems());
        if (rest > 0)
            store.SetInt(kOwedKey, rest);
        else
            store.DeleteKey(kOwedKey);
        AddGems(gemsAmount);
    });
}

int CurrencyManager::GetOwedGems() {
    return std::max(0, Engine::Preferences().GetInt(kOwedKey, 0));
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
