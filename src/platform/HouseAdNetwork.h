#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/AdPresenter.h"
#include "platform/AdSdk.h"
#include "platform/Component.h"
#include "platform/HouseAdSettings.h"
#include "platform/Ref.h"

namespace Engine {

/// The desktop's advertising SDK: a network that serves the program's own adverts. It behaves
/// as a phone SDK does: a load runs on the network's own worker thread and answers after a
/// delay, with the fill and failure rates of its settings; the answer is queued there and
/// replayed on the main thread in this component's frame update (the one lock of the
/// advertising path guards that queue). A shown advert is drawn by the installed presenter,
/// whose reports (watched, closed) take the same queue, so they too arrive one frame later.
///
/// Delays are game time: the frame update tells the worker thread the time, so a headless run
/// sees the same loads as a window. Without a network connection (NetworkState) a load fails
/// after its delay. Without a presenter a video fails to show.
///
/// In a page without threads the worker's work runs on the main thread instead, in the frame
/// update, with the same draws in the same order: the answers are those of the threaded mode.
///
/// The component installs itself as the SDK (SetAdSdk) while it lives, if none is installed.
class HouseAdNetwork : public Component, public AdSdk {
public:
    explicit HouseAdNetwork(HouseAdSettings settings = {});
    ~HouseAdNetwork() override;

    static constexpr int kNoNetwork = -1;
    static constexpr int kNetworkError = -2;
    static constexpr int kNoFill = 20001;
    static constexpr int kShowError = -3;

    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    bool HasPresenter() const { return presenter_ != nullptr; }
    const HouseAdSettings& Settings() const { return settings_; }

    /// Whether networks created from now on use a worker thread (not in a web page).
    static void SetThreaded(bool threaded);
    static bool Threaded();

    std::shared_ptr<AdNative> CreateAdNative() override;
    int IsDebugTest() const override { return settings_.debugTest; }

    /// Loads started and reports replayed so far (main thread).
    std::uint64_t LoadsStarted() const { return loadsStarted_; }
    std::uint64_t ReportsReplayed() const { return reportsReplayed_; }

    // The loader's operations (AdNative forwards here).
    enum class Kind { RewardVideo, Interstitial, Banner };
    void Load(Kind kind, const AdSlot& slot, std::shared_ptr<void> listener);
    /// Queues a report for the next frame update; callable from any thread.
    void Post(std::function<void()> report);
    void Present(const AdPresentation& presentation);
    void Withdraw(std::uint64_t id);

protected:
    void OnCreated() override;
    void OnUpdate(float dt) override;
    void OnDestroyed() override;

public:
    /// Due while a load is new or answering, at the first waiting load's due time, and while
    /// a report waits to be replayed.
    double UpdateDue() const override;

private:
    struct Job {
        double due = 0;
        Kind kind = Kind::RewardVideo;
        AdSlot slot;
        bool online = true;
        std::shared_ptr<void> listener;
    };

    void Run();
    bool Pass(std::unique_lock<std::mutex>& lock);
    bool AllAnswered() const;
    void Answer(Job& job);
    void Stop();

    HouseAdSettings settings_;
    Ref<HouseAdNetwork> self_;
    AdPresenter* presenter_ = nullptr;
    std::shared_ptr<AdNative> loader_;

    // Shared with the worker thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // The worker has answered every job due by now_ (see OnUpdate).
    std::condition_variable answered_;
    std::vector<Job> jobs_;
    std::vector<Job> waiting_;
    int answering_ = 0;
    std::vector<std::function<void()>> reports_;
    double now_ = 0;
    bool stop_ = false;
    std::uint64_t nextId_ = 1;

    // The worker thread's own.
    std::mt19937_64 random_;

    const bool threaded_ = Threaded();
    std::thread worker_;
    std::uint64_t loadsStarted_ = 0;
    std::uint64_t reportsReplayed_ = 0;
};

}  // namespace Engine
