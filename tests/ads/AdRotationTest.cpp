#include <functional>
#include <string>
#include <vector>

#include "AdRotationFixture.h"
#include "ads/AdManagement.h"
#include "ads/BannerAdAdManagement.h"
#include "platform/Log.h"

namespace AdTesting {
namespace {

using Tessera::Language;

// ---- outcomes of a rewarded request ----

struct OutcomeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    bool online;
    // The player's and the SDK's moves after start-up (the preload is pending).
    std::function<void(AdRotationFixture&)> play;
    int rewards;
    int videosShown;
    // The toast on screen at the end ("" for none).
    const char* toastKey;
    // Rewarded loads the SDK was asked for, the start-up preload included.
    int loads;
};

class RewardedOutcome : public AdRotationFixture,
                        public ::testing::WithParamInterface<OutcomeCase> {};

const OutcomeCase kOutcomes[] = {
    {"LoadedVideoWatchedPaysAndTheClosePreloadsTheNext", true,
     [](AdRotationFixture& f) {
         // Answers load 1, the preload; closing the watched video asks for load 2.
         auto v = f.sdk.LoadReward();
         f.h.Step();
         f.Request();
         v->Complete();
         f.h.Step();
         v->Close();
         f.h.Step();
         EXPECT_EQ(f.events.back(), "closed");
         EXPECT_EQ(v->shows, 1);
     },
     1, 1, "", 2},
    {"StillLoadingShowsTheLoadingToastThenTheVideoAsItLoads", true,
     [](AdRotationFixture& f) {
         // The request joins the pending preload instead of starting its own load, so the count of
         // loads stays at 1.
         f.Request();
         EXPECT_EQ(f.Toast(), f.Text(Language::isloadingAdvertisement));
         auto v = f.sdk.LoadReward();
         EXPECT_EQ(v->shows, 1) << "shown at once, without waiting for a frame";
         v->Complete();
         f.h.Step();
     },
     1, 1, Language::isloadingAdvertisement, 1},
    {"OfflineLoadFailureTellsTheNetworkAndPaysNothing", false,
     [](AdRotationFixture& f) {
         f.Request();
         f.sdk.FailReward();
         EXPECT_EQ(f.Toast(), f.Text(Language::isloadingAdvertisement)) << "one frame later";
         f.h.Step();
         EXPECT_EQ(f.reward->loadState(), LoadState::NONE);
         // The request is dropped; the next one starts a load of its own.
         f.Request();
     },
     0, 0, Language::isloadingAdvertisement, 2},
    {"OfflineSecondToastWhileTheFirstDrifts", false,
     [](AdRotationFixture& f) {
         f.Request();
         // Gives the first toast time to move. The failure toast must then start afresh, at height
         // 0 and full opacity, rather than go on from where the first had got to.
         f.h.Advance(1.0);
         f.sdk.FailReward();
         f.h.Step();
         auto* tips = Tessera::FlowingTipsScript::InstanceIfExists();
         EXPECT_EQ(tips->flowingTipRectTransform->AnchoredPosition().y, 0.0f);
         EXPECT_EQ(tips->flowingTips->GetColor().a, 1.0f);
     },
     0, 0, Language::advertisementLoadFail, 1},
    {"OnlineLoadFailureWithARequestWaitingPaysWithoutAVideo", true,
     [](AdRotationFixture& f) {
         f.Request();
         // With the network up, a failed load does not cost the waiting player the reward, but it
         // is paid at the next frame.
         f.sdk.FailReward();
         EXPECT_EQ(f.Rewards(), 0) << "not inside the SDK's report";
         f.h.Step();
     },
     1, 0, Language::isloadingAdvertisement, 1},
    {"OnlineTimeOutPaysAndALateLoadOnlyPreloads", true,
     [](AdRotationFixture& f) {
         f.Request();
         // Stops half a second short of the time-out; the next advance ends half a second past it.
         f.h.Advance(BaseRewardAdScript::kLoadingTimeOutSeconds - 0.5);
         EXPECT_EQ(f.Rewards(), 0);
         f.h.Advance(1.0);
         EXPECT_EQ(f.Rewards(), 1);
         // The late answer only preloads: nobody waits for it any more.
         auto v = f.sdk.LoadReward();
         EXPECT_EQ(v->shows, 0);
         EXPECT_EQ(f.events.back(), "loaded");
         EXPECT_TRUE(f.facade->IsRewardedAvailable());
     },
     1, 0, "", 1},
    {"OfflineTimeOutTellsTheNetwork", false,
     [](AdRotationFixture& f) {
         f.Request();
         f.h.Advance(BaseRewardAdScript::kLoadingTimeOutSeconds + 0.5);
     },
     0, 0, Language::advertisementLoadFail, 1},
    {"LoadedVideoThatFailsToShowTellsAndLoadsTheNext", true,
     [](AdRotationFixture& f) {
         auto v = f.sdk.LoadReward();
         f.h.Step();
         f.Request();
         // Fails after it was shown, so it counts as a show but pays nothing, and load 2 is asked
         // for; that load is still pending, so no advert is ready.
         v->Error();
         f.h.Step();
         EXPECT_FALSE(f.reward->isAdReady());
     },
     0, 1, Language::advertisementOpenFail, 2},
    {"FailedBackgroundLoadIsRetriedOnceThenLoadingPauses", true,
     [](AdRotationFixture& f) {
         f.sdk.FailReward();
         // Load 2 is the one retry. When that fails too, nothing more is loaded until the request
         // at the end asks for load 3.
         f.h.Step();
         EXPECT_EQ(f.sdk.rewardLoads, 2);
         f.sdk.FailReward();
         f.h.Step();
         EXPECT_EQ(f.sdk.rewardLoads, 2) << "paused";
         f.Request();  // a request loads again
     },
     0, 0, Language::isloadingAdvertisement, 3},
    {"TwoTapsBeforeTheVideoPayOnce", true,
     [](AdRotationFixture& f) {
         f.Request();
         f.Request();
         auto v = f.sdk.LoadReward();
         v->Complete();
         // Complete and Verify both report the reward of the same video; with two requests as
         // well, it is still paid once.
         v->Verify(true);
         f.h.Step();
     },
     1, 1, Language::isloadingAdvertisement, 1},
    {"UnverifiedRewardStillPays", true,
     [](AdRotationFixture& f) {
         auto v = f.sdk.LoadReward();
         f.h.Step();
         f.Request();
         v->Verify(false);
         f.h.Step();
     },
     1, 1, "", 1},
    {"LoadAfter25SecondsShowsAtOnceAndCancelsTheTimeOut", true,
     [](AdRotationFixture& f) {
         f.Request();
         f.h.Advance(25.0);
         auto v = f.sdk.LoadReward();
         EXPECT_EQ(v->shows, 1);
         f.h.Advance(10.0);
         EXPECT_EQ(f.Rewards(), 0) << "no time-out after the load";
         v->Complete();
         f.h.Step();
     },
     1, 1, "", 1},
    {"PollingWhileLoadingStartsNoSecondLoad", true,
     [](AdRotationFixture& f) {
         // The availability check may be polled: while a load is running it answers false and
         // leaves that load alone.
         for (int i = 0; i < 3; ++i)
             EXPECT_FALSE(f.facade->IsRewardedAvailable());
         auto v = f.sdk.LoadReward();
         EXPECT_TRUE(f.facade->IsRewardedAvailable());
     },
     0, 0, "", 1},
    {"DebugTestModePaysAtTheNextFrameWithoutAVideo", true,
     [](AdRotationFixture& f) {
         f.sdk.debugTest = 1;
         f.Request();
         EXPECT_EQ(f.Rewards(), 0);
         f.h.Step();
     },
     1, 0, "", 1},
    {"RewardAndCloseInOneFrameRaiseTheRewardFirst", true,
     [](AdRotationFixture& f) {
         auto v = f.sdk.LoadReward();
         f.h.Step();
         f.Request("FreeGems");
         // Both reports are waiting when the frame comes; the reward must go out before the close,
         // so a listener to the close finds the reward already given.
         v->Complete();
         v->Close();
         f.h.Step();
         EXPECT_EQ(f.events, (std::vector<std::string>{"loaded", "rewarded:FreeGems", "closed"}));
     },
     1, 1, "", 2},
};

TEST_P(RewardedOutcome, Table) {
    const OutcomeCase& c = GetParam();
    if (!c.online)
        Offline();
    ASSERT_TRUE(sdk.RewardPending()) << "the start-up preload";
    c.play(*this);
    h.Step();
    EXPECT_EQ(Rewards(), c.rewards);
    EXPECT_EQ(sdk.rewardLoads, c.loads);
    for (const std::string& e : events) {
        if (e.rfind("rewarded:", 0) == 0) {
            EXPECT_TRUE(e == "rewarded:RescueGame" || e == "rewarded:FreeGems") << e;
        }
    }
    // The first character decides: with none, no toast may be running. The key must therefore
    // never be null.
    EXPECT_EQ(Toast(), *c.toastKey ? Text(c.toastKey) : std::string());
    EXPECT_EQ(sdk.videoShows, c.videosShown);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardedOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- loading states of the rewarded worker ----

struct StateCase {
    const char* name;
    bool online;
    std::function<void(AdRotationFixture&)> event;
    LoadState state;
    bool timerRunning;
    int loads;
};

class RewardedState : public AdRotationFixture, public ::testing::WithParamInterface<StateCase> {};

// Start-up leaves the worker LOADING with its time-out running and one load asked for.
const StateCase kStates[] = {
    {"CreateAndLoadWhileLoadingIsIgnored", true,
     [](AdRotationFixture& f) { f.reward->CreateAndLoadAd(false); }, LoadState::LOADING, true, 1},
    {"LoadedReportSucceedsAndStopsTheTimer", true, [](AdRotationFixture& f) { f.sdk.LoadReward(); },
     LoadState::LOADSUCC, false, 1},
    {"LoadFailedReportWaitsForTheNextFrame", true, [](AdRotationFixture& f) { f.sdk.FailReward(); },
     LoadState::LOADING, true, 1},
    // Online, nobody waiting: the failure decision asks for the next load.
    {"LoadFailedOnlineLoadsAgainNextFrame", true,
     [](AdRotationFixture& f) {
         f.sdk.FailReward();
         f.h.Step();
     },
     LoadState::LOADING, true, 2},
    {"LoadFailedOfflineEndsInNone", false,
     [](AdRotationFixture& f) {
         // Nobody waits and there is no network, so the worker gives up at the next frame: the
         // timer stops and no retry follows load 1.
         f.sdk.FailReward();
         f.h.Step();
     },
     LoadState::NONE, false, 1},
    {"TimeOutOfflineEndsInNone", false,
     [](AdRotationFixture& f) { f.h.Advance(BaseRewardAdScript::kLoadingTimeOutSeconds + 0.1); },
     LoadState::NONE, false, 1},
    {"TimeOutOnlineLoadsAgain", true,
     [](AdRotationFixture& f) { f.h.Advance(BaseRewardAdScript::kLoadingTimeOutSeconds + 0.1); },
     LoadState::LOADING, true, 2},
    {"CreateAndLoadAfterSuccessLoadsAFreshVideo", true,
     [](AdRotationFixture& f) {
         f.sdk.LoadReward();
         // Unlike during LOADING, the call is accepted here; it gives up a usable video, so a
         // caller that wants to keep it must not ask.
         f.reward->CreateAndLoadAd(false);
         EXPECT_FALSE(f.reward->isAdReady()) << "the held video is dropped";
     },
     LoadState::LOADING, true, 2},
};

TEST_P(RewardedState, Table) {
    const StateCase& c = GetParam();
    ASSERT_EQ(reward->loadState(), LoadState::LOADING);
    ASSERT_TRUE(reward->IsInvoking("LoadingTimeOut"));
    if (!c.online)
        Offline();
    // No step follows, unlike in the outcome table, so a case can look between a report and the
    // next frame: online, FailReward alone leaves 1 load, and with a step it becomes 2.
    c.event(*this);
    EXPECT_EQ(reward->loadState(), c.state);
    EXPECT_EQ(reward->IsInvoking("LoadingTimeOut"), c.timerRunning);
    EXPECT_EQ(sdk.rewardLoads, c.loads);
}

INSTANTIATE_TEST_SUITE_P(Rewarded, RewardedState, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// The request the rewarded worker sends.
TEST_F(AdRotationFixture, TheRewardedRequestAsksForAPortraitVideoPayingOneCoin) {
    ASSERT_FALSE(sdk.slots.empty());
    const Engine::AdSlot& slot = sdk.slots.front();
    EXPECT_EQ(slot.codeId, reward->AndroidRewardCodeId);
    EXPECT_EQ(slot.orientation, Engine::AdSlot::Orientation::Vertical);
    EXPECT_EQ(slot.rewardName, "coin");
    EXPECT_EQ(slot.rewardAmount, 1);
    EXPECT_EQ(slot.imageWidth, 1080);
    EXPECT_EQ(slot.imageHeight, 1920);
}

// Three workers in rotation, every load failing while a request waits: the next worker each
// time, at most MAX_TRY attempts, then the reward without a video.
TEST_F(AdRotationFixture, FailingWorkersAreTriedInTurnThenTheRewardIsPaid) {
    Engine::SceneObject* more = h.GetScene().CreateObject("MoreWorkers");
    std::vector<Engine::Ref<BaseRewardAdScript>> list = {reward};
    // Four workers with the fixture's own, more than the three rounds below, so it is the limit on
    // attempts that ends them, not the end of the list.
    for (int i = 0; i < 3; ++i)
        list.emplace_back(more->AddComponent<Tessera::SdkRewardAdWorker>());
    h.Step();
    Tessera::AdManagement rotation(list);
    std::vector<bool> paid;
    rotation.UserChoseToWatchAd("ShowRewarded", [&](bool w, std::string) { paid.push_back(w); });
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(sdk.RewardPending()) << attempt;
        // Fails every load that is pending, so no preload of another worker can answer the
        // request.
        while (sdk.RewardPending())
            sdk.FailReward();
        h.Step();
    }
    EXPECT_EQ(paid, (std::vector<bool>{true}));
    // The count of tries is back at 0, so the next request gets its full number of attempts.
    EXPECT_EQ(rotation._tryTime, 0);
}

// ---- interstitials ----

TEST_F(AdRotationFixture, AnInterstitialCompletesOneFrameAfterItIsShownAndStaysUntilItCloses) {
    EXPECT_FALSE(facade->IsInterstitialAvailable());
    auto ad = sdk.LoadInterstitial();
    ASSERT_TRUE(facade->IsInterstitialAvailable());
    facade->ShowInterstitial();
    EXPECT_EQ(ad->shows, 1);
    ad->interaction->OnAdShow();
    EXPECT_EQ(Count("interstitialClosed"), 0);
    h.Step();
    EXPECT_EQ(Count("interstitialClosed"), 1);
    EXPECT_GT(facade->lastInterstitialShownTime, 0.0);

    // Asked again while it is still on screen (a game starting under it): it stays there,
    // nothing loads over it and nothing shows twice.
    facade->lastInterstitialShownTime = 0;
    const int loads = sdk.interstitialLoads;
    EXPECT_FALSE(facade->IsInterstitialAvailable());
    facade->ShowInterstitial();
    EXPECT_TRUE(ad->OnScreen());
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(sdk.interstitialLoads, loads);
    h.Step();
    EXPECT_EQ(Count("interstitialClosed"), 1);
    // Its close releases it and loads the next.
    ad->interaction->OnAdClose();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(sdk.interstitialLoads, loads + 1);
}

TEST_F(AdRotationFixture, AnInterstitialLoadWhileLoadingIsRefusedAndAFailureRestsUntilAsked) {
    Engine::LogCapture log;
    const int loads = sdk.interstitialLoads;
    interstitial->CreateAndLoadAd(false);
    EXPECT_EQ(sdk.interstitialLoads, loads);
    EXPECT_TRUE(log.Contains("OnExpressInterstitial--LoadState.LOADING", Engine::LogLevel::Error));
    sdk.FailInterstitial();
    EXPECT_EQ(interstitial->loadState(), Tessera::BaseInterstitialAdScript::LoadState::LOADFAIL);
    h.Advance(1.0);
    EXPECT_EQ(sdk.interstitialLoads, loads) << "no retry of its own";
    // Checking is not passive: it answers false and, in LOADFAIL, asks for a new load as well.
    EXPECT_FALSE(facade->IsInterstitialAvailable());
    EXPECT_EQ(sdk.interstitialLoads, loads + 1) << "asking starts the next load";
}

TEST_F(AdRotationFixture, AClosedInterstitialLoadsTheNext) {
    auto ad = sdk.LoadInterstitial();
    facade->ShowInterstitial();
    ad->interaction->OnAdShow();
    const int loads = sdk.interstitialLoads;
    // A close is handled inside the SDK's call, with no step needed: the advert is destroyed and
    // the next load asked for.
    ad->interaction->OnAdClose();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(sdk.interstitialLoads, loads + 1);
}

// ---- banners ----

TEST_F(AdRotationFixture, EachBannerRequestReplacesTheBannerAndADislikeRemovesIt) {
    facade->ShowBanner();
    auto first = sdk.LoadBanner();
    EXPECT_TRUE(first->OnScreen());
    EXPECT_EQ(first->slideMilliseconds, Tessera::SdkBannerAdWorker::kCarouselMilliseconds);
    facade->ShowBanner();
    EXPECT_TRUE(first->destroyed) << "destroyed before the next is asked for";
    auto second = sdk.LoadBanner();
    EXPECT_TRUE(second->OnScreen());
    second->dislike->OnSelected(0, "not interested");
    EXPECT_FALSE(second->OnScreen());
    EXPECT_EQ(banner->banner, nullptr);
    facade->ShowBanner();
    auto third = sdk.LoadBanner();
    facade->HideBanner();
    EXPECT_FALSE(third->OnScreen());
}

TEST_F(AdRotationFixture, TheBannerRefreshRunsEvery180SecondsOnlyWhileBannersAreOn) {
    const double every = Tessera::BannerAdAdManagement::kRefreshSeconds;
    // With a period of 180 s the checks fall 179 s and 180.5 s after set-up, on either side of the
    // first refresh.
    h.Advance(every - 1.0);
    EXPECT_EQ(sdk.bannerLoads, 0);
    h.Advance(1.5);
    EXPECT_EQ(sdk.bannerLoads, 1);
    // The switch is changed while the timer runs, and a whole further period then passes without a
    // load, so it counts at each refresh and not only at the start.
    facade->adSettings->bannerAdsEnabled = false;
    h.Advance(every);
    EXPECT_EQ(sdk.bannerLoads, 1);
}

}  // namespace
}  // namespace AdTesting
