#include "platform/HouseAdNetwork.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/NetworkState.h"

namespace Engine {

namespace {

// The loader the game holds; the network may be gone by the time it is used.
class HouseLoader final : public AdNative {
public:
    explicit HouseLoader(Ref<HouseAdNetwork> network) : network_(network) {}
    void LoadRewardVideoAd(const AdSlot& slot,
                           std::shared_ptr<RewardVideoAdListener> listener) override {
        Load(HouseAdNetwork::Kind::RewardVideo, slot, std::move(listener));
    }
    void LoadExpressInterstitialAd(const AdSlot& slot,
                                   std::shared_ptr<ExpressAdListener> listener) override {
        Load(HouseAdNetwork::Kind::Interstitial, slot, std::move(listener));
    }
    void LoadExpressBannerAd(const AdSlot& slot,
                             std::shared_ptr<ExpressAdListener> listener) override {
        Load(HouseAdNetwork::Kind::Banner, slot, std::move(listener));
    }

private:
    // The listener travels as shared_ptr<void>, which still destroys it correctly; the kind is the
    // only record of its real type, so Answer must cast back to the type that matches it.
    void Load(HouseAdNetwork::Kind kind, const AdSlot& slot, std::shared_ptr<void> listener) {
        if (HouseAdNetwork* n = network_.Get()) {
            n->Load(kind, slot, std::move(listener));
        } else {
            Log::Warning("Advert load dropped: the advert network is gone");
        }
    }
    Ref<HouseAdNetwork> network_;
};

class HouseRewardVideoAd final : public RewardVideoAd {
public:
    HouseRewardVideoAd(Ref<HouseAdNetwork> network, AdPresentation look, bool failsToShow,
                       AdSlot slot)
        : network_(network),
          look_(std::move(look)),
          failsToShow_(failsToShow),
          slot_(std::move(slot)) {}

    void SetRewardAdInteractionListener(
        std::shared_ptr<RewardAdInteractionListener> listener) override {
        listener_ = std::move(listener);
    }
    void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) override {
        download_ = std::move(listener);
    }
    // Does nothing without a network or a listener. A failed show reports OnVideoError alone, with
    // no show or close event after it.
    void ShowRewardVideoAd() override {
        HouseAdNetwork* n = network_.Get();
        if (n == nullptr || !listener_)
            return;
        // The closures below share ownership of this listener, so replacing it on the advert, or
        // releasing the advert, does not disturb a show already under way.
        auto listener = listener_;
        if (failsToShow_ || !n->HasPresenter()) {
            n->Post([listener] { listener->OnVideoError(); });
            return;
        }
        AdPresentation p = look_;
        Ref<HouseAdNetwork> network = network_;
        const AdSlot slot = slot_;
        p.watched = [network, listener, slot] {
            if (HouseAdNetwork* live = network.Get())
                live->Post([listener, slot] {
                    // Both calls sit in one report, so completion and reward arrive in the same
                    // frame and in this order.
                    listener->OnVideoComplete();
                    listener->OnRewardVerify(true, slot.rewardAmount, slot.rewardName);
                });
        };
        p.closed = [network, listener] {
            if (HouseAdNetwork* live = network.Get())
                live->Post([listener] { listener->OnAdClose(); });
        };
        // Queued before the presenter is called: reports run in queue order, so OnAdShow comes
        // ahead of watched or closed even if the presenter reports at once.
        n->Post([listener] { listener->OnAdShow(); });
        n->Present(p);
    }

private:
    Ref<HouseAdNetwork> network_;
    AdPresentation look_;
    bool failsToShow_;
    AdSlot slot_;
    std::shared_ptr<RewardAdInteractionListener> listener_;
    std::shared_ptr<AdDownloadListener> download_;
};

class HouseExpressAd final : public ExpressAd {
public:
    HouseExpressAd(Ref<HouseAdNetwork> network, AdPresentation look, bool failsToRender,
                   AdSlot slot)
        : network_(network),
          look_(std::move(look)),
          failsToRender_(failsToRender),
          slot_(std::move(slot)) {}

    void SetSlideIntervalTime(int milliseconds) override { slideMilliseconds_ = milliseconds; }
    void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) override {
        download_ = std::move(listener);
    }
    void ShowExpressAd(std::shared_ptr<ExpressAdInteractionListener> interaction,
                       std::shared_ptr<ExpressAdDislikeListener> dislike) override {
        HouseAdNetwork* n = network_.Get();
        if (n == nullptr || !interaction || destroyed_)
            return;
        dislike_ = std::move(dislike);
        // A failed render returns before shown_ is set, so a later Destroy has nothing to
        // withdraw.
        if (failsToRender_) {
            n->Post([interaction] {
                interaction->OnRenderFail(HouseAdNetwork::kShowError, "render failed");
            });
            return;
        }
        AdPresentation p = look_;
        Ref<HouseAdNetwork> network = network_;
        p.closed = [network, interaction] {
            if (HouseAdNetwork* live = network.Get())
                live->Post([interaction] { interaction->OnAdClose(); });
        };
        const float w = slot_.expressViewWidth;
        const float h = slot_.expressViewHeight;
        n->Post([interaction, w, h] {
            interaction->OnRenderSuccess(w, h);
            interaction->OnAdShow();
        });
        n->Present(p);
        shown_ = true;
    }
    // Can be called repeatedly; the first call blocks later shows and withdraws the presentation
    // by the id it was shown under. Reports already queued are still delivered.
    void Destroy() override {
        if (destroyed_)
            return;
        destroyed_ = true;
        if (HouseAdNetwork* n = network_.Get(); n != nullptr && shown_)
            n->Withdraw(look_.id);
    }

private:
    Ref<HouseAdNetwork> network_;
    AdPresentation look_;
    bool failsToRender_;
    AdSlot slot_;
    int slideMilliseconds_ = 0;
    bool shown_ = false;
    bool destroyed_ = false;
    std::shared_ptr<AdDownloadListener> download_;
    std::shared_ptr<ExpressAdDislikeListener> dislike_;
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings)
    : settings_(std::move(settings)),
      // Its own seed: the network's draws never shift the game's random sequence.
      random_(static_cast<std::uint64_t>(settings_.seed)) {
    // The delay distribution requires its lower bound not to exceed the upper one; a minimum of 3
    // with a maximum of 1 becomes 3 and 3.
    settings_.loadSecondsMax = std::max(settings_.loadSecondsMin, settings_.loadSecondsMax);
}

namespace {
// A page without threads cannot start the worker.
#ifdef __EMSCRIPTEN__
bool threadedDefault = false;
#else
bool threadedDefault = true;
#endif
}  // namespace

void HouseAdNetwork::SetThreaded(bool threaded) {
    threadedDefault = threaded;
}

bool HouseAdNetwork::Threaded() {
    return threadedDefault;
}

HouseAdNetwork::~HouseAdNetwork() {
    Stop();
}

void HouseAdNetwork::OnCreated() {
    self_ = Ref<HouseAdNetwork>(this);
    if (GetAdSdk() == nullptr)
        SetAdSdk(this);
}

void HouseAdNetwork::OnDestroyed() {
    Stop();
    // Another SDK may have been installed before or since, and that one must stay in place.
    if (GetAdSdk() == this)
        SetAdSdk(nullptr);
}

// Runs from OnDestroyed and again from the destructor; the joinable check makes the second call
// harmless. A std::thread destroyed while joinable would end the program, so the join cannot be
// left out.
void HouseAdNetwork::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
        reports_.clear();
    }
    // Notifying and joining happen outside the lock, because the worker needs the mutex to wake up
    // and see stop_. Both conditions are signalled so that neither a sleeping worker nor a waiting
    // frame stays blocked.
    wake_.notify_all();
    answered_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

// One loader is made on first use and shared by later calls. It copies self_, which OnCreated
// sets, so the first call has to come after that.
std::shared_ptr<AdNative> HouseAdNetwork::CreateAdNative() {
    if (!loader_)
        loader_ = std::make_shared<HouseLoader>(self_);
    return loader_;
}

void HouseAdNetwork::Load(Kind kind, const AdSlot& slot, std::shared_ptr<void> listener) {
    ++loadsStarted_;
    Job job;
    job.kind = kind;
    job.slot = slot;
    job.online = NetworkState::IsReachable();
    job.listener = std::move(listener);
    {
        std::lock_guard lock(mutex_);
        if (stop_)
            return;
        job.due = Time();  // the delay is drawn on the worker thread
        jobs_.push_back(std::move(job));
        if (threaded_ && !worker_.joinable())
            worker_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void HouseAdNetwork::Post(std::function<void()> report) {
    std::lock_guard lock(mutex_);
    // After Stop, reports are dropped, so no listener is called on behalf of a network that is
    // shutting down.
    if (!stop_)
        reports_.push_back(std::move(report));
}

void HouseAdNetwork::Present(const AdPresentation& presentation) {
    if (presenter_ != nullptr)
        presenter_->Present(presentation);
}

void HouseAdNetwork::Withdraw(std::uint64_t id) {
    if (presenter_ != nullptr)
        presenter_->Withdraw(id);
}

void HouseAdNetwork::OnUpdate(float /*dt*/) {
    std::vector<std::function<void()>> due;
    {
        std::unique_lock lock(mutex_);
        now_ = Time();
        if (!threaded_) {
            // The worker's passes, run here: the same draws in the same order as the thread's.
            while (!stop_ && Pass(lock)) {
            }
        } else if (!AllAnswered()) {
            // Loads are due in game time, so the frame waits for the worker to answer what is
            // due: however the threads are scheduled, an answer arrives on the frame it falls
            // due. With nothing new and nothing due the worker is left asleep.
            wake_.notify_one();
            answered_.wait(lock,
                           [this] { return stop_ || (!worker_.joinable() || AllAnswered()); });
        }
        due.swap(reports_);
    }
    for (auto& report : due) {
        ++reportsReplayed_;
        report();
    }
}

double HouseAdNetwork::UpdateDue() const {
    std::lock_guard lock(mutex_);
    if (!jobs_.empty() || answering_ > 0 || !reports_.empty())
        return kDueNow;
    double due = kNeverDue;
    for (const Job& job : waiting_)
        due = std::min(due, job.due);
    return due;
}

// Needs mutex_ held. A job still in jobs_ counts as unanswered because its delay is not drawn yet
// and may be short enough to be due already; answering_ covers jobs taken out of waiting_ whose
// reports are still being made.
bool HouseAdNetwork::AllAnswered() const {
    if (!jobs_.empty() || answering_ > 0)
        return false;
    return std::none_of(waiting_.begin(), waiting_.end(),
                        [this](const Job& j) { return j.due <= now_; });
}

// The worker thread: a job first waits for its delay (drawn in Pass), then gets its answer.
void HouseAdNetwork::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stop_)
            return;
        if (Pass(lock))
            continue;
        answered_.notify_all();
        wake_.wait(lock);
        if (stop_)
            return;
    }
}

// New jobs get their delay; due ones are answered, with the lock released. True when some
// were answered, so that the caller looks again.
bool HouseAdNetwork::Pass(std::unique_lock<std::mutex>& lock) {
    for (Job& job : jobs_) {
        std::uniform_real_distribution<double> delay(settings_.loadSecondsMin,
                                                     settings_.loadSecondsMax);
        job.due += delay(random_);
        waiting_.push_back(std::move(job));
    }
    jobs_.clear();
    auto due = std::partition(waiting_.begin(), waiting_.end(),
                              [this](const Job& j) { return j.due > now_; });
    if (due == waiting_.end())
        return false;
    std::vector<Job> answering(std::make_move_iterator(due),
                               std::make_move_iterator(waiting_.end()));
    waiting_.erase(due, waiting_.end());
    answering_ = static_cast<int>(answering.size());
    lock.unlock();
    for (Job& job : answering)
        Answer(job);
    lock.lock();
    answering_ = 0;
    return true;
}

// Runs on the worker without the lock and builds the report that the main thread will run. It
// calls no listener itself.
void HouseAdNetwork::Answer(Job& job) {
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    std::function<void()> report;
    // The draws are made before the outcome is chosen, so an offline or silent load uses up its
    // share of the sequence like a successful one. Draws lie from 0 up to but not including 1: a
    // rate of 0 never applies and a rate of 1 always does.
    const bool silent = draw(random_) < settings_.silentRate;
    const bool error = draw(random_) < settings_.loadErrorRate;
    const bool fill = draw(random_) < settings_.fillRate;
    const bool failsToShow = draw(random_) < settings_.showErrorRate;
    std::string creative;
    if (!settings_.creatives.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, settings_.creatives.size() - 1);
        creative = settings_.creatives[pick(random_)];
    }
    int code = 0;
    std::string message;
    // The order sets the priority: offline wins over silent, so an offline load does report its
    // error even when silence was drawn. A silent load ends here with no report, and its listener
    // is released with the job.
    if (!job.online) {
        code = kNoNetwork;
        message = "network unavailable";
    } else if (silent) {
        return;
    } else if (error) {
        code = kNetworkError;
        message = "network error";
    } else if (!fill) {
        code = kNoFill;
        message = "no ad to show";
    }

    AdPresentation look;
    look.creative = creative;
    {
        std::lock_guard lock(mutex_);
        if (stop_)
            return;
        // Taken before the advert is built because the advert copies look, and Destroy later
        // withdraws by that id.
        look.id = nextId_++;
    }
    // A copy of the handle made on the main thread: the worker never looks objects up.
    const Ref<HouseAdNetwork> self = self_;
    if (job.kind == Kind::RewardVideo) {
        auto listener = std::static_pointer_cast<RewardVideoAdListener>(job.listener);
        if (code != 0) {
            report = [listener, code, message] { listener->OnError(code, message); };
        } else {
            look.format = AdPresentation::Format::RewardedVideo;
            look.seconds = settings_.rewardedSeconds;
            look.closableAfterSeconds = settings_.rewardedSeconds;
            auto ad = std::make_shared<HouseRewardVideoAd>(self, look, failsToShow, job.slot);
            // The three calls share one report, so the listener gets them in this order within one
            // frame, all about the same advert.
            report = [listener, ad] {
                listener->OnRewardVideoAdLoad(ad);
                listener->OnRewardVideoCached();
                listener->OnRewardVideoCachedAd(ad);
            };
        }
    } else {
        auto listener = std::static_pointer_cast<ExpressAdListener>(job.listener);
        if (code != 0) {
            report = [listener, code, message] { listener->OnError(code, message); };
        } else {
            const bool banner = job.kind == Kind::Banner;
            look.format =
                banner ? AdPresentation::Format::Banner : AdPresentation::Format::Interstitial;
            look.seconds = banner ? 0.0f : settings_.interstitialSeconds;
            look.closableAfterSeconds = banner ? 0.0f : settings_.interstitialClosableAfterSeconds;
            std::vector<std::shared_ptr<ExpressAd>> ads;
            // The show-failure draw becomes a render failure for this kind of advert; it stays
            // unnoticed until the advert is shown.
            ads.push_back(std::make_shared<HouseExpressAd>(self, look, failsToShow, job.slot));
            report = [listener, ads] { listener->OnExpressAdLoad(ads); };
        }
    }
    Post(std::move(report));
}

}  // namespace Engine
