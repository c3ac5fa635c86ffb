#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Harness.h"
#include "platform/HouseAdNetwork.h"
#include "platform/NetworkState.h"

namespace {

using Engine::HouseAdNetwork;
using Engine::HouseAdSettings;

// Records what a rewarded load answered, and on which thread.
struct LoadRecord final : Engine::RewardVideoAdListener {
    std::vector<int> errors;
    std::vector<std::shared_ptr<Engine::RewardVideoAd>> videos;
    // The thread is stored rather than checked in the callback, so a wrong one fails in the test
    // body. The containers have no lock and count on both callbacks running on the main thread.
    std::vector<std::thread::id> threads;
    std::size_t answers = 0;
    void OnError(int code, const std::string&) override {
        errors.push_back(code);
        ++answers;
        threads.push_back(std::this_thread::get_id());
    }
    void OnRewardVideoAdLoad(std::shared_ptr<Engine::RewardVideoAd> ad) override {
        videos.push_back(std::move(ad));
        ++answers;
        threads.push_back(std::this_thread::get_id());
    }
    // Cached callbacks don't count as answers, so the one answer expected of a load is either an
    // error or a video.
    void OnRewardVideoCached() override {}
    void OnRewardVideoCachedAd(std::shared_ptr<Engine::RewardVideoAd>) override {}
    std::size_t Answers() const { return answers; }
};

struct Playback final : Engine::RewardAdInteractionListener {
    std::vector<std::string> reports;
    void OnAdShow() override { reports.push_back("show"); }
    void OnAdVideoBarClick() override {}
    void OnAdClose() override { reports.push_back("close"); }
    void OnVideoComplete() override { reports.push_back("complete"); }
    void OnVideoError() override { reports.push_back("error"); }
    // Flattens the verdict into one string so that whole sequences compare at once: true, 1 and
    // "coin" become "verify:1:1:coin".
    void OnRewardVerify(bool verified, int amount, const std::string& name) override {
        reports.push_back("verify:" + std::to_string(verified) + ":" + std::to_string(amount) +
                          ":" + name);
    }
};

struct Screen final : Engine::AdPresenter {
    std::vector<Engine::AdPresentation> shown;
    std::vector<std::uint64_t> withdrawn;
    // Keeps a copy, so a test can call the presentation's watched and closed later, in the
    // viewer's place.
    void Present(const Engine::AdPresentation& p) override { shown.push_back(p); }
    void Withdraw(std::uint64_t id) override { withdrawn.push_back(id); }
};

class HouseAdNetworkTest : public ::testing::Test {
protected:
    Engine::Harness h;
    HouseAdNetwork* network = nullptr;
    Screen screen;

    // The component belongs to its scene object; network is a plain pointer that a further Make
    // replaces, and it must not be used once its owner is destroyed.
    HouseAdNetwork& Make(HouseAdSettings s) {
        network = h.GetScene().CreateObject("HouseAdNetwork")->AddComponent<HouseAdNetwork>(s);
        network->SetPresenter(&screen);
        return *network;
    }
    static HouseAdSettings Quick() {
        HouseAdSettings s;
        // Equal bounds leave no spread in the delay, and the single creative makes the choice
        // certain, so tests can expect exact values.
        s.loadSecondsMin = 1.0f;
        s.loadSecondsMax = 1.0f;
        s.rewardedSeconds = 4.0f;
        s.creatives = {"only"};
        return s;
    }
    std::shared_ptr<LoadRecord> Load() {
        auto record = std::make_shared<LoadRecord>();
        Engine::AdSlot slot;
        slot.rewardName = "coin";
        slot.rewardAmount = 1;
        network->CreateAdNative()->LoadRewardVideoAd(slot, record);
        return record;
    }
    // Frames until the condition holds, giving the network's thread time between them.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        // The bound is in frames, each after at least 1 ms of real sleep, so 600 frames take 0.6 s
        // or more. The condition is tested before each step, hence the extra test after the loop
        // for the last one.
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            h.Step();
        }
        return done();
    }
};

TEST_F(HouseAdNetworkTest, ALoadAnswersOnTheMainThreadAfterItsDelayInGameTime) {
    Make(Quick());
    EXPECT_EQ(Engine::GetAdSdk(), network);
    auto record = Load();
    const double asked = h.GetScene().Time();
    // This leaves 0.1 s of game time to go. The sleep adds only wall time, and the single Step
    // must stay below that remainder for the zero answers to hold.
    h.Advance(0.9);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    h.Step();
    EXPECT_EQ(record->Answers(), 0u) << "not before its delay, however long the wall clock";
    ASSERT_TRUE(StepUntil([&] { return record->Answers() == 1; }));
    EXPECT_GE(h.GetScene().Time() - asked, 1.0);
    ASSERT_EQ(record->videos.size(), 1u);
    EXPECT_EQ(record->threads.front(), std::this_thread::get_id());
}

// One answer per load, by the settings: offline, a network error, no fill.
TEST_F(HouseAdNetworkTest, FailuresFollowTheSettingsAndTheNetworkState) {
    struct Case {
        const char* name;
        bool online;
        float errorRate, fillRate;
        int code;
    };
    // Each row leaves one cause of failure: offline has error rate 0 and fill rate 1, so only the
    // network state can stop it.
    const Case cases[] = {
        {"offline", false, 0, 1, HouseAdNetwork::kNoNetwork},
        {"network error", true, 1, 1, HouseAdNetwork::kNetworkError},
        {"no fill", true, 0, 0, HouseAdNetwork::kNoFill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::NetworkState::SetReachable(c.online);
        HouseAdSettings s = Quick();
        s.loadSecondsMin = s.loadSecondsMax = 0.0f;
        s.loadErrorRate = c.errorRate;
        s.fillRate = c.fillRate;
        Make(s);
        auto record = Load();
        ASSERT_TRUE(StepUntil([&] { return record->Answers() == 1; }));
        EXPECT_EQ(record->errors, std::vector<int>{c.code});
        network->Owner()->Destroy();
        h.Step();
    }
}

TEST_F(HouseAdNetworkTest, AShownVideoIsPresentedAndItsViewersReportsComeNextFrame) {
    Make(Quick());
    auto record = Load();
    ASSERT_TRUE(StepUntil([&] { return record->Answers() == 1; }));
    auto playback = std::make_shared<Playback>();
    record->videos.front()->SetRewardAdInteractionListener(playback);
    record->videos.front()->ShowRewardVideoAd();
    ASSERT_EQ(screen.shown.size(), 1u);
    const Engine::AdPresentation& p = screen.shown.front();
    EXPECT_EQ(p.format, Engine::AdPresentation::Format::RewardedVideo);
    EXPECT_EQ(p.creative, "only");
    EXPECT_EQ(p.seconds, 4.0f);
    EXPECT_TRUE(playback->reports.empty()) << "reports wait for the frame update";
    h.Step();
    EXPECT_EQ(playback->reports, std::vector<std::string>{"show"});
    p.watched();
    p.closed();
    h.Step();
    EXPECT_EQ(playback->reports,
              (std::vector<std::string>{"show", "complete", "verify:1:1:coin", "close"}));
}

TEST_F(HouseAdNetworkTest, WithoutAScreenOrWithAShowFailureTheVideoReportsAnError) {
    for (bool presenter : {false, true}) {
        SCOPED_TRACE(presenter);
        HouseAdSettings s = Quick();
        s.loadSecondsMin = s.loadSecondsMax = 0.0f;
        s.showErrorRate = presenter ? 1.0f : 0.0f;
        Make(s);
        // Make installs the screen, so the presenter can be taken away only after it.
        if (!presenter)
            network->SetPresenter(nullptr);
        auto record = Load();
        ASSERT_TRUE(StepUntil([&] { return record->Answers() == 1; }));
        auto playback = std::make_shared<Playback>();
        record->videos.front()->SetRewardAdInteractionListener(playback);
        record->videos.front()->ShowRewardVideoAd();
        h.Step();
        EXPECT_EQ(playback->reports, std::vector<std::string>{"error"});
        network->Owner()->Destroy();
        h.Step();
    }
    EXPECT_TRUE(screen.shown.empty());
}

// Thousands of loads answered from the network's thread while the main loop runs and shows
// what arrives: every load answered once, every answer on the main thread. Run under
// ThreadSanitizer in CI.
TEST_F(HouseAdNetworkTest, StressThousandsOfLoadsWhileTheMainLoopRuns) {
    HouseAdSettings s;
    s.loadSecondsMin = 0.0f;
    s.loadSecondsMax = 0.05f;
    s.loadErrorRate = 0.2f;
    s.fillRate = 0.7f;
    s.creatives = {"a", "b", "c"};
    Make(s);
    constexpr int kLoads = 3000;
    std::vector<std::shared_ptr<LoadRecord>> records;
    auto playback = std::make_shared<Playback>();
    int frames = 0;
    std::size_t answered = 0;
    std::size_t shownVideos = 0;
    while ((records.size() < kLoads || answered < kLoads) && frames < 20000) {
        // 25 loads a frame spread the 3000 over at least 120 frames, so new loads are made while
        // earlier ones are still being answered.
        for (int i = 0; i < 25 && records.size() < kLoads; ++i)
            records.push_back(Load());
        h.Step();
        ++frames;
        // Answers is a running total per record, so the sum starts from zero each frame; adding to
        // the old sum would count answers again.
        answered = 0;
        for (auto& r : records) {
            answered += r->Answers();
            for (auto& v : r->videos) {
                v->SetRewardAdInteractionListener(playback);
                v->ShowRewardVideoAd();
                ++shownVideos;
            }
            // Dropped once shown, or the next frame would show the same video again and break the
            // count of completions.
            r->videos.clear();
        }
        // The viewer watches whatever is on screen: more reports from the main thread.
        for (auto& p : screen.shown) {
            p.watched();
            p.closed();
        }
        screen.shown.clear();
    }
    // Reports wait for a frame, so those from the last pass need this extra Step before they are
    // counted.
    h.Step();
    EXPECT_EQ(answered, static_cast<std::size_t>(kLoads));
    for (auto& r : records)
        for (std::thread::id t : r->threads)
            ASSERT_EQ(t, std::this_thread::get_id());
    EXPECT_EQ(network->LoadsStarted(), static_cast<std::uint64_t>(kLoads));
    // With no video shown, the count below would match at zero and prove nothing.
    EXPECT_GT(shownVideos, 0u);
    EXPECT_EQ(std::count(playback->reports.begin(), playback->reports.end(), "complete"),
              static_cast<long>(shownVideos));
}

// A page without threads does the worker's work on the main thread: the same loads answer on
// the same frames with the same outcomes as with the thread.
TEST_F(HouseAdNetworkTest, WithoutAThreadTheAnswersAreTheSameOnTheSameFrames) {
    HouseAdSettings s;
    s.loadSecondsMin = 0.2f;
    s.loadSecondsMax = 1.5f;
    s.loadErrorRate = 0.3f;
    s.fillRate = 0.6f;
    s.creatives = {"a", "b", "c"};
    s.seed = 7;
    const bool before = HouseAdNetwork::Threaded();
    auto run = [&](bool threaded) {
        HouseAdNetwork::SetThreaded(threaded);
        Make(s);
        std::vector<std::shared_ptr<LoadRecord>> records;
        std::vector<std::string> trace;
        for (int frame = 0; frame < 240; ++frame) {
            if (frame % 7 == 0 && frame < 150)
                records.push_back(Load());
            h.Step();
            for (std::size_t i = 0; i < records.size(); ++i) {
                LoadRecord& r = *records[i];
                for (int code : r.errors)
                    trace.push_back(std::to_string(frame) + " load " + std::to_string(i) +
                                    " error " + std::to_string(code));
                for (auto& v : r.videos)
                    trace.push_back(std::to_string(frame) + " load " + std::to_string(i) +
                                    (v ? " video" : " null"));
                r.errors.clear();
                r.videos.clear();
            }
        }
        EXPECT_EQ(network->LoadsStarted(), records.size());
        network->Owner()->Destroy();
        h.Step();
        return trace;
    };
    const std::vector<std::string> threaded = run(true);
    const std::vector<std::string> alone = run(false);
    HouseAdNetwork::SetThreaded(before);
    EXPECT_GT(threaded.size(), 15u);
    EXPECT_EQ(alone, threaded);
}

}  // namespace
