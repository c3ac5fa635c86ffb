#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedSdk.h"
#include "ads/AdInitAndCache.h"
#include "ads/AdManager.h"
#include "ads/CustomAdManager.h"
#include "ads/SdkBannerAdWorker.h"
#include "ads/SdkInterstitialAdWorker.h"
#include "ads/SdkRewardAdWorker.h"
#include "localization/Language.h"
#include "platform/Assets.h"
#include "platform/Canvas.h"
#include "platform/Harness.h"
#include "platform/Image.h"
#include "platform/NetworkState.h"
#include "platform/Text.h"
#include "platform/UIRect.h"
#include "shell/FlowingTipsScript.h"

namespace AdTesting {

using Tessera::AdManager;
using Tessera::BaseRewardAdScript;
using LoadState = Tessera::BaseRewardAdScript::LoadState;

/// The facade with the custom network over a scripted SDK: the three SDK workers, the
/// rotation started as in the game, and the toast. Records the facade's events in order.
class AdRotationFixture : public ::testing::Test {
public:               // the cases of the tables drive it from outside
    ScriptedSdk sdk;  // outlives the scene, whose workers hold its adverts
    Engine::Harness h;
    AdManager* facade = nullptr;
    Tessera::SdkRewardAdWorker* reward = nullptr;
    Tessera::SdkInterstitialAdWorker* interstitial = nullptr;
    Tessera::SdkBannerAdWorker* banner = nullptr;
    std::vector<std::string> events;

    AdRotationFixture() {
        Engine::Assets::SetRoot(QUADRIX_SOURCE_DIR "/assets");
        // Another test of this program may have put its own adapter there.
        AdManager::SetAdapterFactory(Tessera::AdNetworkSelection::Custom,
                                     [] { return std::make_unique<Tessera::CustomAdManager>(); });
        Engine::SetAdSdk(&sdk);
        Engine::Scene& scene = h.GetScene();
        Engine::SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        BuildToast(canvas);
        facade = scene.CreateObject("AdManager")->AddComponent<AdManager>();
        Tessera::AdSettings live = Engine::Assets::LoadRecord<Tessera::AdSettings>("AdSettings");
        live.adsEnabled = true;
        live.enableConsent = false;
        live.selectedAdNetwork = Tessera::AdNetworkSelection::Custom;
        live.bannerAdsEnabled = true;
        facade->adSettings = live;
        Engine::SceneObject* workers = scene.CreateObject("AdWorkers");
        reward = workers->AddComponent<Tessera::SdkRewardAdWorker>();
        interstitial = workers->AddComponent<Tessera::SdkInterstitialAdWorker>();
        banner = workers->AddComponent<Tessera::SdkBannerAdWorker>();
        workers->AddComponent<Tessera::AdInitAndCache>();
        AdManager::OnRewardedAdRewardedEvent.Attach(
            [this](const std::string& tag) { events.push_back("rewarded:" + tag); });
        AdManager::OnRewardedClosedEvent.Attach([this] { events.push_back("closed"); });
        AdManager::OnRewardedLoadedEvent.Attach([this] { events.push_back("loaded"); });
        AdManager::OnInterstitialClosedEvent.Attach(
            [this] { events.push_back("interstitialClosed"); });
        // Consent settles, the adapter is made 0.1 s later, the preloads go out.
        h.Advance(0.2);
    }

    // The toast with the parts its script drives; how it looks is not these tests' concern.
    static void BuildToast(Engine::SceneObject* canvas) {
        Engine::Scene& scene = canvas->GetScene();
        Engine::SceneObject* toast = scene.CreateObject("FlowingTips", canvas);
        auto* tips = toast->AddComponent<Tessera::FlowingTipsScript>();
        tips->flowingTipRectTransform = toast->AddComponent<Engine::UIRect>();
        tips->plate = toast->AddComponent<Engine::Image>();
        tips->flowingTips = scene.CreateObject("Text", toast)->AddComponent<Engine::Text>();
        toast->SetActive(false);
    }

    void Offline() { Engine::NetworkState::SetReachable(false); }
    void Request(const std::string& tag = "RescueGame") { facade->ShowRewardedWithTag(tag); }
    int Rewards() const {
        int n = 0;
        for (const std::string& e : events)
            n += e.rfind("rewarded:", 0) == 0 ? 1 : 0;
        return n;
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    /// The toast's text, or empty when none runs.
    static std::string Toast() {
        auto* tips = Tessera::FlowingTipsScript::InstanceIfExists();
        return tips == nullptr ? std::string() : tips->ShownText();
    }
    static std::string Text(const char* key) {
        return Tessera::Language::getInstance()->GetValue(key);
    }
};

}  // namespace AdTesting
