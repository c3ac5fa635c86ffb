#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdHelper.h"
#include "ads/AdSettings.h"
#include "platform/Event.h"
#include "platform/Singleton.h"

namespace Tessera {

/// The one advertising facade. It loads "AdSettings" when first updated, settles the player's
/// consent (asking the screen controller for the consent dialogue when needed), then creates
/// the adapter of the selected network and forwards requests to it behind the switches.
///
/// Until the adapter exists (consent unsettled, or adverts switched off) and whenever a switch
/// is off, every request is a silent no-op and both availability queries answer false.
class AdManager : public Engine::Singleton<AdManager> {
public:
    using AdapterFactory = std::function<std::unique_ptr<AdHelper>()>;

    static inline Engine::Event<> OnSdkInitialisedEvent;
    static inline Engine::Event<> OnBannerLoadedEvent;
    static inline Engine::Event<std::string> OnBannerLoadFailedEvent;
    static inline Engine::Event<> OnInterstitialLoadedEvent;
    static inline Engine::Event<std::string> OnInterstitialLoadFailedEvent;
    static inline Engine::Event<> OnInterstitialShownEvent;
    static inline Engine::Event<> OnInterstitialClosedEvent;
    static inline Engine::Event<> OnRewardedLoadedEvent;
    static inline Engine::Event<std::string> OnRewardedLoadFailedEvent;
    static inline Engine::Event<> OnRewardedShownEvent;
    static inline Engine::Event<> OnRewardedClosedEvent;
    static inline Engine::Event<std::string> OnRewardedAdRewardedEvent;
    static inline Engine::Event<bool, bool> OnConsentVerifiedEvent;

    /// How the adapter of a network is made. The four inert adapters are built in; the
    /// custom network's adapter is set by the worker rotation. Configuration, not world state:
    /// class-level resets leave it.
    static void SetAdapterFactory(AdNetworkSelection network, AdapterFactory factory);

    bool hasInitialised = false;
    AdNetworkSelection selectedAdNetwork = AdNetworkSelection::OrrinAds;
    std::unique_ptr<AdHelper> adBehaviour;
    std::optional<AdNetworkSelection> adComponentType;
    std::string rewardedVideoTag;
    std::optional<AdSettings> adSettings;
    double lastInterstitialShownTime = 0;
    bool consentVerified = false;
    bool consentAllowed = false;

    // Requests of the game.
    void ShowBanner();
    void HideBanner();
    bool IsInterstitialAvailable();
    void ShowInterstitial();
    /// Whether the settings give the `finishedGames`-th finished game (from 1) an interstitial:
    /// none before `interstitialFirstGame`, then one every `interstitialEveryGames`.
    static bool InterstitialDueAfterGame(const AdSettings& settings, int finishedGames);
    bool IsRewardedAvailable();
    /// Whether a rewarded request would reach the network at all (adverts and rewarded videos
    /// switched on, adapter made), loaded or not. Watch-video buttons stay pressable then, so
    /// a press before the video has loaded waits for it with the loading toast, and a press
    /// offline gets the network toast.
    bool CanRequestRewarded() const;
    void ShowRewardedWithTag(const std::string& _rewardedVideoTag);
    /// The player's answer on the consent screen; may be given again later.
    void SetConsentStatus(bool allowed);

    /// The settings, loading them when the facade has not started yet.
    const AdSettings& GetAdSettings();

    // Reports of the adapter, re-raised as the class-level events.
    void OnSdkInitialised();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& reason);
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const std::string& reason);
    void OnInterstitialShown();
    /// Starts the minimum interval before the next interstitial.
    void OnInterstitialClosed();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const std::string& reason);
    void OnRewardedShown();
    void OnRewardedClosed();
    /// Raises the reward event with the tag of the latest rewarded request.
    void OnRewardedAdRewarded();

protected:
    void OnFirstUpdate() override;

private:
    void LoadSettings();
    void CheckConsent();
    void OnConsentSettled();
    void Initialise();
    bool Ready() const { return adBehaviour != nullptr && adSettings && adSettings->adsEnabled; }
};

}  // namespace Tessera
