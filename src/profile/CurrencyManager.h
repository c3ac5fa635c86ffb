#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Event.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The one gem balance that every earning and spending path goes through.
///
/// The balance is a 32-bit count kept between 0 and INT_MAX: an addition that would pass the
/// maximum stops there, and nothing makes it negative. It is stored under "currentBalance" on
/// every change; a new player starts with AppSettings::defaultGemsAmount, written only at the
/// first change. Gems owed (see OweGems) are stored under "gemsOwed".
class CurrencyManager : public Engine::Singleton<CurrencyManager> {
public:
    static constexpr const char* kBalanceKey = "currentBalance";

    /// Raised with the new balance after every add and every successful deduction.
    static inline Engine::Event<int> OnCurrencyUpdated;

    int GetCurrentGemsBalance();
    /// Adds a positive amount (saturating); any amount stores, raises and plays the sound.
    void AddGems(int gemsAmount);
    /// Takes the gems when the balance covers them; false (and nothing changed) otherwise.
    bool DeductGems(int gemsAmount);
    /// Gems earned now whose payment waits for its moment on screen (the game-over reward pays
    /// with its flight). They are stored as owed at once, so a run that ends before the payment
    /// still pays them: the first initialisation of the next run adds what is owed.
    void OweGems(int gemsAmount);
    /// Pays gems as AddGems does and takes them off what is owed, both stored together.
    void PayOwedGems(int gemsAmount);
    /// Gems owed and not yet paid.
    int GetOwedGems();
    void SaveCurrencyBalance();
    void Initialise();
    /// Rewarded-video completion: pays the free-gems reward for the tag "FreeGems" only.
    /// Attached to the advert facade's reward event while the keeper is enabled.
    void OnRewardedAdRewarded(std::string_view tag);

    /// Member "gems" of the state dump.
    nlohmann::ordered_json DumpGems();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;

private:
    void EnsureInitialised();

    int currentBalance = 0;
    bool hasInitialised = false;
};

}  // namespace Tessera
