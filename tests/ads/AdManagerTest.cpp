#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AppLovinAdManager.h"
#include "ads/GoogleMobileAdsManager.h"
#include "ads/IronSourceAdManager.h"
#include "ads/OrrinAdsManager.h"
#include "platform/Assets.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "shell/Screens.h"
#include "support/TempFolder.h"

using namespace Tessera;

namespace {

// An adapter that records what the facade asks of it.
struct RecordingAdapter : AdHelper {
    std::vector<std::string>* calls;
    bool available = true;
    explicit RecordingAdapter(std::vector<std::string>* c) : calls(c) {}
    void InitializeAdNetwork() override { calls->push_back("Initialize"); }
    void ShowBanner() override { calls->push_back("ShowBanner"); }
    void HideBanner() override { calls->push_back("HideBanner"); }
    bool IsInterstitialAvailable() override { return available; }
    void ShowInterstitial() override { calls->push_back("ShowInterstitial"); }
    bool IsRewardedAvailable() override { return available; }
    void ShowRewarded() override { calls->push_back("ShowRewarded"); }
};

// The screen controller as the facade sees it: it only records the popups asked for, so these
// tests need no layer above the adverts.
struct RecordingScreens : Screens {
    static RecordingScreens* Instance() {
        static RecordingScreens screens;
        return &screens;
    }
    static RecordingScreens* InstanceIfExists() { return Instance(); }
    void Clear() { orderedPopupStack.clear(); }
    void ShowConsentDialogue() override { orderedPopupStack.emplace_back(kConsentSetting); }
    void Push(const std::string&) override {}
    void CloseScreen(Engine::SceneObject*) override {}
    void CancelPendingClose(Engine::SceneObject*) override {}
    void ShowDailyRewardsPopup() override {}
    void OpenHomeScreenFromGameOver() override {}
    void ShowTimeModeTip() override {}
    void ShowBombPlaceTip() override {}
    void EnableCurrencyBalanceButton() override {}
    void DisableCurrencyBalanceButton() override {}
    void DisableCurrencyBalanceButtonAfter(double) override {}
    void PlayAddGemsAnimationAtPosition(Engine::Vector3, float) override {}
    void PlayDeductGemsAnimation(Engine::Vector3, float) override {}
    void CheckForReviewAppPopupOnGameOver(int) override {}
};

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        Engine::Provide<Screens, RecordingScreens>();
        RecordingScreens::Instance()->Clear();
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        AdManager::SetAdapterFactory(AdNetworkSelection::Custom, [this] {
            ++adaptersMade;
            return std::make_unique<RecordingAdapter>(&calls);
        });
        AdManager::OnConsentVerifiedEvent.Attach([this](bool verified, bool allowed) {
            consentEvents.push_back({verified, allowed});
        });
    }

    // Starts the facade with the given settings (the shipped asset when none).
    AdManager& Start(std::optional<AdSettings> settings = std::nullopt) {
        ads = h.GetScene().CreateObject("AdManager")->AddComponent<AdManager>();
        // Set before the first step, when the facade acts on them; left empty, the facade loads
        // the shipped asset itself.
        if (settings)
            ads->adSettings = settings;
        h.Step();
        return *ads;
    }

    static AdSettings Live() {
        AdSettings s;
        s.adsEnabled = true;
        s.enableConsent = false;
        s.selectedAdNetwork = AdNetworkSelection::Custom;
        return s;
    }

    void RunUntil(double gameTime) {
        // Steps of at most 0.25 s, the last one trimmed to land on the target: from 99.9 to 100.0
        // it takes a single step of 0.1 s.
        while (h.GetScene().Time() < gameTime)
            h.GetScene().Step(std::min(0.25, gameTime - h.GetScene().Time()));
    }

    Engine::Harness h;
    AdManager* ads = nullptr;
    std::vector<std::string> calls;
    int adaptersMade = 0;
    std::vector<std::pair<bool, bool>> consentEvents;
};

// The game ships with the custom network (the house adverts) switched on and no consent
// dialogue: consent is recorded as not allowed and the adapter is made 0.1 s later.
TEST_F(AdManagerTest, ShippedSettingsSwitchTheCustomNetworkOnAndSettleConsentWithoutAsking) {
    AdManager& a = Start();
    EXPECT_TRUE(a.adSettings->adsEnabled);
    EXPECT_EQ(a.adSettings->selectedAdNetwork, AdNetworkSelection::Custom);
    EXPECT_EQ(Engine::Preferences().GetInt("consentVerified", -1), 1);
    EXPECT_EQ(Engine::Preferences().GetInt("consentAllowed", -1), 0);
    EXPECT_EQ(consentEvents, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(RecordingScreens::Instance()->PopupQueue().empty());
    h.Advance(0.2);
    EXPECT_TRUE(a.hasInitialised);
    EXPECT_EQ(adaptersMade, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize"}));
    a.ShowRewardedWithTag("FreeGems");
    EXPECT_EQ(a.rewardedVideoTag, "FreeGems");
}

TEST_F(AdManagerTest, RequiredConsentHoldsEverythingUntilAnsweredAndNotNowStillInitialises) {
    AdSettings s = Live();
    s.enableConsent = true;
    s.consentSelection = ConsentSelection::RequiredAll;
    AdManager& a = Start(s);
    EXPECT_EQ(RecordingScreens::Instance()->PopupQueue(),
              (std::vector<std::string>{"ConsentSetting"}));
    EXPECT_TRUE(consentEvents.empty());
    a.ShowBanner();
    a.ShowInterstitial();
    a.ShowRewardedWithTag("RescueGame");
    EXPECT_FALSE(a.IsRewardedAvailable());
    EXPECT_TRUE(calls.empty());

    a.SetConsentStatus(false);
    EXPECT_EQ(Engine::Preferences().GetInt("consentAllowed", -1), 0);
    EXPECT_TRUE(a.consentVerified);
    EXPECT_FALSE(a.consentAllowed);
    EXPECT_TRUE(a.hasInitialised);
    EXPECT_EQ(a.adComponentType, AdNetworkSelection::Custom);
    h.Advance(0.05);
    EXPECT_TRUE(calls.empty()) << "the network is initialised 0.1 s later";
    h.Advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize"}));

    a.SetConsentStatus(true);
    EXPECT_EQ(consentEvents, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
    EXPECT_EQ(adaptersMade, 1) << "a second answer makes no second adapter";
    EXPECT_TRUE(a.consentAllowed);
}

TEST_F(AdManagerTest, StoredConsentIsReadBackWithoutTheDialogue) {
    Engine::Preferences().SetInt("consentVerified", 1);
    Engine::Preferences().SetInt("consentAllowed", 1);
    AdSettings s = Live();
    s.enableConsent = true;
    AdManager& a = Start(s);
    EXPECT_TRUE(RecordingScreens::Instance()->PopupQueue().empty());
    EXPECT_TRUE(a.consentAllowed);
    EXPECT_TRUE(a.hasInitialised);
}

TEST_F(AdManagerTest, InterstitialIntervalCountsFromTheCompletedInterstitial) {
    AdSettings s = Live();
    s.delayBetweenIngerstitials = 60;
    AdManager& a = Start(s);
    RunUntil(100.0);
    a.ShowInterstitial();
    // Reported by hand, since the recording adapter never closes an advert. The interval runs from
    // here: at 159.9 only 59.9 s have passed and the request is dropped, at 160.05 the 60 s are
    // over, so two of the three requests reach the adapter.
    a.OnInterstitialClosed();
    EXPECT_DOUBLE_EQ(a.lastInterstitialShownTime, h.GetScene().Time());
    RunUntil(159.9);
    a.ShowInterstitial();
    RunUntil(160.05);
    a.ShowInterstitial();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Initialize", "ShowInterstitial", "ShowInterstitial"}));
}

TEST_F(AdManagerTest, SwitchesGateEachKindOfRequest) {
    AdSettings s = Live();
    s.bannerAdsEnabled = false;
    s.interstitialAdsEnabled = false;
    s.rewardedAdsEnabled = false;
    AdManager& a = Start(s);
    h.Advance(0.2);
    // Drops the start-up Initialize, so that an empty list below means no request got through.
    calls.clear();
    std::vector<std::string> rewards;
    AdManager::OnRewardedAdRewardedEvent.Attach([&](std::string tag) { rewards.push_back(tag); });
    a.ShowBanner();
    a.HideBanner();
    a.ShowInterstitial();
    a.ShowRewardedWithTag("FreeGems");
    EXPECT_FALSE(a.IsInterstitialAvailable());
    EXPECT_FALSE(a.IsRewardedAvailable());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(rewards.empty());
    // The tag is stored even though the switch turned the request away.
    EXPECT_EQ(a.rewardedVideoTag, "FreeGems");
}

TEST_F(AdManagerTest, TheRewardCarriesTheTagOfTheLatestRequest) {
    AdManager& a = Start(Live());
    std::vector<std::string> rewards;
    AdManager::OnRewardedAdRewardedEvent.Attach([&](std::string tag) { rewards.push_back(tag); });
    a.ShowRewardedWithTag("RescueGame");
    a.ShowRewardedWithTag("rotateShape");
    // One report follows two requests: the second overwrote the stored tag, so the reward goes out
    // once, as rotateShape.
    a.OnRewardedAdRewarded();
    EXPECT_EQ(rewards, (std::vector<std::string>{"rotateShape"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowRewarded"), 2);
}

TEST_F(AdManagerTest, OrrinAnswersAvailableButShowsNothing) {
    AdSettings s = Live();
    s.selectedAdNetwork = AdNetworkSelection::OrrinAds;
    AdManager& a = Start(s);
    h.Advance(0.2);
    std::vector<std::string> rewards;
    AdManager::OnRewardedAdRewardedEvent.Attach([&](std::string tag) { rewards.push_back(tag); });
    EXPECT_TRUE(a.IsRewardedAvailable());
    EXPECT_TRUE(a.IsInterstitialAvailable());
    a.ShowRewardedWithTag("FreeGems");
    h.Advance(1.0);
    EXPECT_TRUE(rewards.empty());
    auto* orrin = dynamic_cast<OrrinAdsManager*>(a.adBehaviour.get());
    ASSERT_NE(orrin, nullptr);
    ASSERT_TRUE(orrin->LoadedSettings().has_value()) << "its settings asset was read";
    EXPECT_EQ(orrin->LoadedSettings()->bannerAdPosition, BannerAdPosition::BOTTOM_CENTER);
}

template <class Adapter>
void ExpectInert(bool available) {
    // The adapter is used without a facade, so only its own InitializeAdNetwork can have read the
    // settings. Both kinds of advert must give the same answer.
    Adapter adapter;
    adapter.InitializeAdNetwork();
    EXPECT_TRUE(adapter.LoadedSettings().has_value());
    EXPECT_EQ(adapter.IsRewardedAvailable(), available);
    EXPECT_EQ(adapter.IsInterstitialAvailable(), available);
}

TEST_F(AdManagerTest, EachInertAdapterReadsItsShippedSettings) {
    Engine::LogCapture log;
    ExpectInert<OrrinAdsManager>(true);
    ExpectInert<GoogleMobileAdsManager>(false);
    ExpectInert<IronSourceAdManager>(false);
    ExpectInert<AppLovinAdManager>(false);
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST_F(AdManagerTest, AMissingSettingsAssetLeavesAdvertsOff) {
    TempFolder empty;
    // An empty folder makes the lookup of AdSettings fail. The root is shared by the whole
    // program, so it is put back, but only after Start has done the lookup.
    Engine::Assets::SetRoot(empty.Path());
    Engine::LogCapture log;
    AdManager& a = Start();
    Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
    EXPECT_TRUE(log.Contains("AdSettings", Engine::LogLevel::Error));
    // The settings still hold a value after the failure, one with adverts off, so code that
    // dereferences them keeps working.
    EXPECT_FALSE(a.adSettings->adsEnabled);
    EXPECT_FALSE(a.hasInitialised);
}

}  // namespace
