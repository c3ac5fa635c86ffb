#include "ads/AdManager.h"

#include <algorithm>
#include <map>

#include "ads/AppLovinAdManager.h"
#include "ads/CustomAdManager.h"
#include "ads/GoogleMobileAdsManager.h"
#include "ads/IronSourceAdManager.h"
#include "ads/OrrinAdsManager.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "shell/Screens.h"

namespace Tessera {

namespace {

constexpr const char* kConsentVerified = "consentVerified";
constexpr const char* kConsentAllowed = "consentAllowed";

// A static inside the function is built on first use, so a factory can be replaced before any
// facade exists.
std::map<AdNetworkSelection, AdManager::AdapterFactory>& Factories() {
    static std::map<AdNetworkSelection, AdManager::AdapterFactory> factories = {
        {AdNetworkSelection::OrrinAds, [] { return std::make_unique<OrrinAdsManager>(); }},
        {AdNetworkSelection::GoogleMobileAds,
         [] { return std::make_unique<GoogleMobileAdsManager>(); }},
        {AdNetworkSelection::IronSource, [] { return std::make_unique<IronSourceAdManager>(); }},
        {AdNetworkSelection::AppLovinMax, [] { return std::make_unique<AppLovinAdManager>(); }},
        {AdNetworkSelection::Custom, [] { return std::make_unique<CustomAdManager>(); }},
    };
    return factories;
}

}  // namespace

// Has an effect only before Initialise builds the adapter, which it does once. An empty factory
// makes Initialise log an error and leave adverts off.
void AdManager::SetAdapterFactory(AdNetworkSelection network, AdapterFactory factory) {
    Factories()[network] = std::move(factory);
}

void AdManager::OnFirstUpdate() {
    LoadSettings();
    CheckConsent();
}

// A failed load also fills adSettings, so later calls return early and do not try the record
// again.
void AdManager::LoadSettings() {
    if (adSettings)
        return;
    try {
        adSettings = Engine::Assets::LoadRecord<AdSettings>("AdSettings");
    } catch (const Engine::AssetError& e) {
        // Without its settings the facade cannot know what was meant: adverts stay off.
        Engine::Log::Error(std::string("Adverts switched off: ") + e.what());
        adSettings = AdSettings{};
        adSettings->adsEnabled = false;
    }
}

const AdSettings& AdManager::GetAdSettings() {
    LoadSettings();
    return *adSettings;
}

// Reads adSettings without loading it, so LoadSettings must have run first. A stored key counts as
// answered whatever was chosen, so a player who refused is not asked again.
void AdManager::CheckConsent() {
    Engine::PreferenceStore& store = Engine::Preferences();
    if (store.HasKey(kConsentVerified)) {
        OnConsentSettled();
        return;
    }
    if (adSettings->enableConsent &&
        adSettings->consentSelection == ConsentSelection::RequiredAll) {
        if (Screens* controller = Screens::Instance())
            controller->ShowConsentDialogue();
        return;
    }
    // A game that never asks records consent as not allowed.
    store.SetInt(kConsentVerified, 1);
    store.SetInt(kConsentAllowed, 0);
    OnConsentSettled();
}

void AdManager::SetConsentStatus(bool allowed) {
    Engine::PreferenceStore& store = Engine::Preferences();
    store.SetInt(kConsentVerified, 1);
    store.SetInt(kConsentAllowed, allowed ? 1 : 0);
    OnConsentSettled();
}

void AdManager::OnConsentSettled() {
    LoadSettings();
    Engine::PreferenceStore& store = Engine::Preferences();
    consentVerified = store.HasKey(kConsentVerified);
    consentAllowed = store.GetInt(kConsentAllowed, 0) != 0;
    // Raised before Initialise, so on the first pass listeners learn the choice before an adapter
    // exists. A refusal does not stop Initialise; adsEnabled alone decides whether it is called.
    OnConsentVerifiedEvent.Raise(consentVerified, consentAllowed);
    if (adSettings->adsEnabled)
        Initialise();
}

void AdManager::Initialise() {
    if (hasInitialised)
        return;
    selectedAdNetwork = adSettings->selectedAdNetwork;
    auto factory = Factories().find(selectedAdNetwork);
    if (factory == Factories().end() || !factory->second) {
        Engine::Log::Error("No advert adapter for the selected network; adverts stay off");
        return;
    }
    adBehaviour = factory->second();
    adComponentType = selectedAdNetwork;
    // The call is delayed, so adBehaviour is checked again when it runs. hasInitialised is set at
    // once, so settling consent again in the meantime does not build a second adapter.
    Invoke("InitializeAdNetwork", 0.1, [this] {
        if (adBehaviour)
            adBehaviour->InitializeAdNetwork();
    });
    hasInitialised = true;
}

// ---- requests ----

void AdManager::ShowBanner() {
    if (Ready() && adSettings->bannerAdsEnabled)
        adBehaviour->ShowBanner();
}

void AdManager::HideBanner() {
    if (Ready() && adSettings->bannerAdsEnabled)
        adBehaviour->HideBanner();
}

bool AdManager::IsInterstitialAvailable() {
    return Ready() && adSettings->interstitialAdsEnabled && adBehaviour->IsInterstitialAvailable();
}

void AdManager::ShowInterstitial() {
    if (!adSettings)
        return;
    // The gap counts from the last close, and 0 means none has closed yet. Closed at 100 with a
    // delay of 30, a request at 129 is dropped and one at 130 goes on.
    if (lastInterstitialShownTime > 0 &&
        Time() - lastInterstitialShownTime < adSettings->delayBetweenIngerstitials)
        return;
    if (Ready() && adSettings->interstitialAdsEnabled)
        adBehaviour->ShowInterstitial();
}

bool AdManager::InterstitialDueAfterGame(const AdSettings& settings, int finishedGames) {
    const int first = std::max(1, settings.interstitialFirstGame);
    const int every = std::max(1, settings.interstitialEveryGames);
    return finishedGames >= first && (finishedGames - first) % every == 0;
}

bool AdManager::IsRewardedAvailable() {
    return Ready() && adSettings->rewardedAdsEnabled && adBehaviour->IsRewardedAvailable();
}

// Does not ask the adapter whether a video is loaded, so it can be true while IsRewardedAvailable
// is false.
bool AdManager::CanRequestRewarded() const {
    return Ready() && adSettings->rewardedAdsEnabled;
}

void AdManager::ShowRewardedWithTag(const std::string& _rewardedVideoTag) {
    rewardedVideoTag = _rewardedVideoTag;
    if (Ready() && adSettings->rewardedAdsEnabled)
        adBehaviour->ShowRewarded();
}

// ---- adapter reports ----

void AdManager::OnSdkInitialised() {
    OnSdkInitialisedEvent.Raise();
}

void AdManager::OnBannerLoaded() {
    OnBannerLoadedEvent.Raise();
}

void AdManager::OnBannerLoadFailed(const std::string& reason) {
    OnBannerLoadFailedEvent.Raise(reason);
}

void AdManager::OnInterstitialLoaded() {
    OnInterstitialLoadedEvent.Raise();
}

void AdManager::OnInterstitialLoadFailed(const std::string& reason) {
    OnInterstitialLoadFailedEvent.Raise(reason);
}

void AdManager::OnInterstitialShown() {
    OnInterstitialShownEvent.Raise();
}

void AdManager::OnInterstitialClosed() {
    lastInterstitialShownTime = Time();
    OnInterstitialClosedEvent.Raise();
}

void AdManager::OnRewardedLoaded() {
    OnRewardedLoadedEvent.Raise();
}

void AdManager::OnRewardedLoadFailed(const std::string& reason) {
    OnRewardedLoadFailedEvent.Raise(reason);
}

void AdManager::OnRewardedShown() {
    OnRewardedShownEvent.Raise();
}

void AdManager::OnRewardedClosed() {
    OnRewardedClosedEvent.Raise();
}

void AdManager::OnRewardedAdRewarded() {
    // The adapter's report carries no tag, so listeners get the one from the latest
    // ShowRewardedWithTag call, even if that request was not passed on.
    OnRewardedAdRewardedEvent.Raise(rewardedVideoTag);
}

}  // namespace Tessera
